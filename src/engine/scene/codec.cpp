/*
 * Holds the plain readers and writers that the Codec templates call by overload, and the parts of
 * reading references and signal calls that do not depend on a type. Readers check the JSON's form
 * and fail at its place in the file. References and calls both go through Pick, which settles
 * whether an object or one of its components is meant.
 */
#include "engine/scene/codec.h"

#include <fmt/core.h>

#include "engine/scene/project.h"

namespace engine::codec_detail {
namespace {

template <class T>
T ReadInteger(const Source& source) {
    // The largest size_t does not fit in an int64_t, so the bound stops at INT64_MAX; for int it
    // stays 2147483647. The lower bound for size_t is 0, which rules out negative numbers.
    constexpr uint64_t largest = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    return static_cast<T>(source.Integer(std::numeric_limits<T>::min(), largest));
}

template <class Vector>
Vector ReadVector(const Source& source) {
    float floats[Vector::length()];
    source.Floats(floats);
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = floats[i];
    return vector;
}

/// `target` itself, or else the first of its components, that `accepts`.
template <class Predicate>
Described* Pick(Described& target, Predicate accepts) {
    // The target comes before its components, so an object that accepts hides them. If the target
    // is a component, its siblings are not tried.
    if (accepts(target)) return &target;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) {
            if (accepts(*component)) return component.get();
        }
    }
    return nullptr;
}

// Gives nothing if the target resolves to null, and ReadCalls then leaves the call out. The
// operation can only be checked once there is a target, so a wrong name goes unnoticed in that
// case.
std::optional<AuthoredCall> ReadCall(const Source& call, size_t argumentCount) {
    call.AllowOnly({"target", "operation", "argument"});
    const std::string_view path = call["target"].Text();
    const std::string_view name = call["operation"].Text();
    Described* named = call["target"].Target();
    if (!named) return std::nullopt;
    Described* target = Pick(*named, [name](Described& each) { return each.GetType().FindOperation(name) != nullptr; });
    if (!target) call.Fail(fmt::format("\"{}\" has no operation \"{}\"", path, name));

    const Member& operation = *target->GetType().FindOperation(name);
    // The signal's arguments are passed on when the call has none of its own. A signal may carry
    // more than the operation takes, but not fewer. An operation without parameters goes on below
    // and is bound to an empty list.
    if (!call.Value().Find("argument") && operation.arity > 0) {
        if (argumentCount < operation.arity) call.Fail(fmt::format("\"{}\" needs an argument", name));
        return {
            {target, [target, &operation](std::span<const Json> given) { target->Receive(operation.name, given); }}};
    }

    // An operation with several parameters takes a list.
    const Source argument = call["argument"];
    std::vector<Source> arguments;
    // A single parameter gets the argument whole, even if that is a list; with two, they get items
    // 0 and 1.
    for (size_t i = 0; i < operation.arity; ++i)
        arguments.push_back(operation.arity == 1 ? argument : argument.Item(i));
    // Bound while reading, so what the signal carries is ignored when it fires.
    return {{target, [target, bound = operation.bind(arguments)](std::span<const Json>) { bound(target->Self()); }}};
}

}  // namespace

void ReadPlain(const Source& source, bool& value) {
    value = source.Bool();
}
void ReadPlain(const Source& source, int& value) {
    value = ReadInteger<int>(source);
}
void ReadPlain(const Source& source, size_t& value) {
    value = ReadInteger<size_t>(source);
}
void ReadPlain(const Source& source, int64_t& value) {
    value = ReadInteger<int64_t>(source);
}
void ReadPlain(const Source& source, float& value) {
    value = static_cast<float>(source.Number());
}
void ReadPlain(const Source& source, double& value) {
    value = source.Number();
}
void ReadPlain(const Source& source, std::string& value) {
    value = source.Text();
}
void ReadPlain(const Source& source, Json& value) {
    value = source.Value();
}
void ReadPlain(const Source& source, Vec2& value) {
    value = ReadVector<Vec2>(source);
}
void ReadPlain(const Source& source, Vec3& value) {
    value = ReadVector<Vec3>(source);
}
void ReadPlain(const Source& source, Vec4& value) {
    value = ReadVector<Vec4>(source);
}
void ReadPlain(const Source& source, Quat& value) {
    value = FromEuler(ReadVector<Vec3>(source));
}

void ReadPlain(const Source& source, Color& value) {
    if (source.Value().IsArray()) {
        // Three numbers get an alpha of 1: [1, 0, 0] becomes (1, 0, 0, 1). Any other count is read
        // as four.
        const Vec4 channels = source.Size() == 3 ? Vec4(ReadVector<Vec3>(source), 1) : ReadVector<Vec4>(source);
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (const std::optional<Color> parsed = ParseColor(source.Text())) {
        value = *parsed;
    } else {
        source.Fail(fmt::format("\"{}\" is not a colour", source.Text()));
    }
}

void ReadPlain(const Source& source, Layer& value) {
    // A number is taken as the index, from 0 to layerCount - 1; anything else must be a layer's
    // name in the project.
    if (source.Value().AsInteger()) {
        value.index = static_cast<int>(source.Integer(0, layerCount - 1));
    } else if (const std::optional<Layer> named = Project::Get().FindLayer(source.Text())) {
        value = *named;
    } else {
        source.Fail(fmt::format("there is no layer \"{}\"", source.Text()));
    }
}

void ReadPlain(const Source& source, LayerMask& value) {
    if (source.Value().AsText() == "All") {
        value = LayerMask::All();
        return;
    }
    // Starts afresh, so a later layer of values replaces the mask instead of adding to it.
    value = {};
    for (const Layer layer : Read<std::vector<Layer>>(source)) value = value | LayerMask::Of(layer);
}

Json WritePlain(Json value) {
    return value;
}
// Written as Euler angles, the form in which it is read. They may differ from those first
// authored, as several sets describe one rotation.
Json WritePlain(Quat value) {
    return ToEuler(value);
}
Json WritePlain(Color value) {
    return Json::Array({value.r, value.g, value.b, value.a});
}
Json WritePlain(Layer value) {
    return value.index;
}
Json WritePlain(LayerMask value) {
    return value.bits;
}

// Null means that the reference resolved to nothing, which is allowed. A target that is there but
// does not fit is an error.
Described* ReadReference(const Source& source, bool (*accepts)(Described&)) {
    Described* named = source.Target();
    if (!named) return nullptr;
    Described* target = Pick(*named, accepts);
    if (!target) source.Fail(fmt::format("\"{}\" has no component of the type that belongs here", source.Text()));
    return target;
}

// A component is written as its object's path, without saying which one it is; reading picks the
// first that fits. A null target gives null JSON.
Json WriteReference(Entity* target) {
    if (const auto* component = dynamic_cast<Component*>(target)) return component->Object().FullPath();
    if (const auto* object = dynamic_cast<SceneObject*>(target)) return object->FullPath();
    return {};
}

std::vector<AuthoredCall> ReadCalls(const Source& source, size_t argumentCount) {
    std::vector<AuthoredCall> calls;
    for (size_t i = 0; i < source.Size(); ++i) {
        if (std::optional<AuthoredCall> call = ReadCall(source.Item(i), argumentCount))
            calls.push_back(std::move(*call));
    }
    return calls;
}

}  // namespace engine::codec_detail
