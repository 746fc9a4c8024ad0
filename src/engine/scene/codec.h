#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/scene/source.h"
#include "engine/scene/type_info.h"

namespace engine {

/// How a `T` is read from and written as JSON. This general form serves records with a `Describe`; specialise it to
/// give a type a shorter form. `Write` writes over what `json` held, in its room.
template <class T>
struct Codec {
    static_assert(
        requires(Type<T> & type) { T::Describe(type); }, "this type needs a Describe or a Codec");

    static void Read(const Source& source, T& record) {
        TypeOf<T>().ReadFields(&record, source);
        TypeOf<T>().FinishReading(&record, source);
    }
    static void Write(const T& record, Json& json) { TypeOf<T>().WriteValues(const_cast<T*>(&record), json); }
};

template <class T>
T Read(const Source& source) {
    T value{};
    Codec<T>::Read(source, value);
    return value;
}

template <class T>
void WriteJson(const T& value, Json& json) {
    Codec<T>::Write(value, json);
}

template <class T>
Json ToJson(const T& value) {
    Json json;
    WriteJson(value, json);
    return json;
}

namespace codec_detail {

void ReadPlain(const Source& source, bool& value);
void ReadPlain(const Source& source, int& value);
void ReadPlain(const Source& source, size_t& value);
void ReadPlain(const Source& source, int64_t& value);
void ReadPlain(const Source& source, float& value);
void ReadPlain(const Source& source, double& value);
void ReadPlain(const Source& source, std::string& value);
void ReadPlain(const Source& source, Json& value);
void ReadPlain(const Source& source, Vec2& value);
void ReadPlain(const Source& source, Vec3& value);
void ReadPlain(const Source& source, Vec4& value);
/// Euler angles.
void ReadPlain(const Source& source, Quat& value);
/// "#RRGGBB" and the like, or three or four numbers.
void ReadPlain(const Source& source, Color& value);
void ReadPlain(const Source& source, Layer& value);
void ReadPlain(const Source& source, LayerMask& value);

Json WritePlain(Quat value);
Json WritePlain(Color value);
Json WritePlain(Layer value);
Json WritePlain(LayerMask value);

/// The target of a path, or else the first of its components, that `accepts`.
Described* ReadReference(const Source& source, bool (*accepts)(Described&));
Json WriteReference(Entity* target);

struct AuthoredCall {
    Described* target;
    std::function<void(std::span<const Json> signalArguments)> run;
};
/// A call without an argument of its own is given the signal's `argumentCount`.
std::vector<AuthoredCall> ReadCalls(const Source& source, size_t argumentCount);

}  // namespace codec_detail

template <class T>
requires requires(const Source& source, T& value) {
    codec_detail::ReadPlain(source, value);
}
struct Codec<T> {
    static void Read(const Source& source, T& value) { codec_detail::ReadPlain(source, value); }
    static void Write(const T& value, Json& json) {
        if constexpr (std::convertible_to<T, Json>) {
            json = value;
        } else {
            json = codec_detail::WritePlain(value);
        }
    }
};

/// Read by name or number, written as the number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Source& source, E& value) { value = static_cast<E>(source.Choice(EnumNames<E>())); }
    static void Write(E value, Json& json) { json = value; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Source& source, std::optional<T>& value) {
        if (source.Value().IsNull()) return value.reset();
        // T{} rather than nothing: clang 14 may think a nested class cannot be made from nothing.
        Codec<T>::Read(source, value ? *value : value.emplace(T{}));
    }
    static void Write(const std::optional<T>& value, Json& json) {
        if (value) return WriteJson(*value, json);
        json = Json();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Source& source, std::vector<T>& list) {
        list.clear();
        for (size_t i = 0; i < source.Size(); ++i) list.push_back(engine::Read<T>(source.Item(i)));
    }
    static void Write(const std::vector<T>& list, Json& json) {
        json = Json::Array();
        for (const T& item : list) WriteJson(item, json.Append(Json()));
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    static void Read(const Source& source, std::map<std::string, T, Compare>& map) {
        for (const Json::Member& member : source.Members()) Codec<T>::Read(source[member.key], map[member.key]);
    }
    static void Write(const std::map<std::string, T, Compare>& map, Json& json) {
        json = Json::Object();
        for (const auto& [key, value] : map) WriteJson(value, json.Set(key, Json()));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Source& source, Ref<T>& ref) {
        const auto accepts = [](Described& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = dynamic_cast<T*>(codec_detail::ReadReference(source, accepts));
    }
    static void Write(Ref<T> ref, Json& json) { json = codec_detail::WriteReference(dynamic_cast<Entity*>(ref.Get())); }
};

/// A path under the assets folder. An asset with a description may instead be written out in place.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Source& source, Asset<T>& asset) {
        if constexpr (requires(Type<T> & type) { T::Describe(type); }) {
            if (source.Value().IsObject()) {
                asset = std::make_shared<T>();
                return Codec<T>::Read(source, *asset);
            }
        }
        asset = nullptr;
        if (source.Value().IsNull()) return;
        const std::string_view name = source.Text();
        try {
            asset = Load<T>(name);
        } catch (const ContentError& error) {
            source.Fail(error.what());
        }
    }
    static void Write(const Asset<T>& asset, Json& json) { json = asset ? Json(asset.Name()) : Json{}; }
};

template <class... Args>
struct Codec<Signal<Args...>> {
    static void Read(const Source& source, Signal<Args...>& signal) {
        signal.Clear();
        for (codec_detail::AuthoredCall& call : codec_detail::ReadCalls(source, sizeof...(Args))) {
            signal.Subscribe(*call.target, [run = std::move(call.run)](Args... args) {
                run(std::array<Json, sizeof...(Args)>{ToJson(args)...});
            });
        }
    }
    static void Write(const Signal<Args...>& signal, Json& json) { json = signal.Count(); }
};

}  // namespace engine
