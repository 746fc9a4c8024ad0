/*
 * Builds clips and samples them. A clip comes either from its own JSON, whose keys go through
 * `ReadKeys` and `ToKey` and whose length `Complete` settles, or from a model, whose channels
 * `FromChannel` converts. Both ways end in tracks with four numbers a key, and the track's shape
 * tells how many of them count. For playback a running time goes through `WrapTime` first, and the
 * result to `Sample` or `SampleRotation`.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include "engine/model/model.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

// `Sample` reads these back with `AsRotation`, which does not normalize, so they get their unit
// length here.
std::vector<Vec4> UnitRotations(std::vector<Vec4> rotations) {
    for (Vec4& rotation : rotations) rotation = Pack(Unpack(rotation));
    return rotations;
}

Track FromChannel(const Model::Channel& channel) {
    using Property = Model::Channel::Property;
    const bool turns = channel.property == Property::Rotation;
    // A rotation channel is aimed at the angles field although its values are quaternions. The
    // shape `Rotation` marks this, and `Rig::SlotFor` lets the mismatch pass because of it.
    return {.target = channel.path,
            .field = turns                                    ? "localEulerAngles"
                     : channel.property == Property::Position ? "localPosition"
                                                              : "localScale",
            .curve = channel.stepped ? Track::Curve::Step : Track::Curve::Linear,
            .shape = turns ? Track::Shape::Rotation : Track::Shape::List3,
            .times = channel.times,
            .values = turns ? UnitRotations(channel.values) : channel.values};
}

void ReadKeys(const Source& keys, Track& track) {
    if (keys.Size() == 0) keys.Fail("a track needs a key");
    for (size_t i = 0; i < keys.Size(); ++i) {
        const Source key = keys.Item(i);
        const float time = Read<float>(key.Item(0));
        const auto value = ToKey(key.Item(1).Value());
        if (!value || (i > 0 && value->first != track.shape))
            key.Fail("the values are all flags, numbers or like lists");
        // Equal times are refused too, so that there is always some time between two neighbouring
        // keys.
        if (i > 0 && time <= track.times.back()) key.Fail("the times must rise");
        track.shape = value->first;
        track.times.push_back(time);
        track.values.push_back(value->second);
    }
}

}  // namespace

Vec4 Track::Sample(float time) const {
    // The first key later than `time`: with times 0, 1 and 2, a time of 1 gives index 2, and
    // `from` is the key at 1. Before the first key and after the last, the value at that end
    // holds.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    const Vec4 from = values[next - 1];
    if (next == times.size() || curve == Curve::Step || shape == Shape::Flag) return from;

    float fraction = InverseLerp(times[next - 1], times[next], time);
    if (curve == Curve::Smooth) fraction = glm::smoothstep(0.f, 1.f, fraction);
    if (shape == Shape::Rotation) return Pack(Lerp(AsRotation(from), AsRotation(values[next]), fraction));
    return Lerp(from, values[next], fraction);
}

Quat Track::SampleRotation(float time) const {
    // Halfway between written angles of 0 and 360 this gives 180; as rotations the two ends would
    // be the same and nothing would turn.
    return shape == Shape::Rotation ? AsRotation(Sample(time)) : FromEuler(Sample(time));
}

std::optional<std::pair<Track::Shape, Vec4>> ToKey(const Json& value) {
    if (value.AsBool()) return {{Track::Shape::Flag, Vec4(*value.AsBool())}};
    if (value.AsNumber()) return {{Track::Shape::Number, Vec4(static_cast<float>(*value.AsNumber()))}};

    // An object is read like a list, in the order of its members and whatever their names.
    const size_t count = value.IsArray() ? value.Items().size() : value.Members().size();
    if (count < 2 || count > 4) return std::nullopt;
    Vec4 numbers;
    for (size_t i = 0; i < count; ++i) {
        const auto number = (value.IsArray() ? value.Items()[i] : value.Members()[i].value).AsNumber();
        if (!number) return std::nullopt;
        numbers[i] = static_cast<float>(*number);
    }
    constexpr Track::Shape lists[] = {Track::Shape::List2, Track::Shape::List3, Track::Shape::List4};
    return {{lists[count - 2], numbers}};
}

void Codec<Track>::Read(const Source& source, Track& track) {
    source.AllowOnly({"target", "field", "curve", "keys"});
    if (source.Value().Find("target")) track.target = source["target"].Text();
    if (source.Value().Find("curve")) track.curve = engine::Read<Track::Curve>(source["curve"]);
    track.field = source["field"].Text();
    ReadKeys(source["keys"], track);
}

void ClipEvent::Describe(Type<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time);
    type.Field("target", &ClipEvent::target);
    type.Field("operation", &ClipEvent::operation);
    type.Field("argument", &ClipEvent::argument);
}

std::shared_ptr<Clip> Clip::Load(const std::string& name) {
    auto clip = std::make_shared<Clip>();
    const size_t mark = name.find('#');
    if (mark == name.npos) {
        Assets::Get().ReadInto(name, *clip);
        return clip;
    }
    // Inside this class a plain `Load` would mean the clip's own function.
    const Asset<Model> model = engine::Load<Model>(name.substr(0, mark));
    const auto found = std::ranges::find(model->clips, name.substr(mark + 1), &Model::Clip::name);
    if (found == model->clips.end()) throw ContentError(name, "the model has no such clip");
    clip->length = found->duration;
    std::ranges::transform(found->channels, std::back_inserter(clip->tracks), FromChannel);
    return clip;
}

void Clip::Describe(Type<Clip>& type) {
    type.Field("from", &Clip::from);
    type.Field("length", &Clip::length);
    type.Field("wrap", &Clip::wrap);
    type.Field("tracks", &Clip::tracks);
    type.Field("events", &Clip::events);
    type.AfterRead(&Clip::Complete);
}

// The clip named by `from` gives its tracks and length, but not its events or wrap. The length
// only grows: a written 2 stays 2 if the last key is at 1.5, and becomes 3 if it is at 3.
void Clip::Complete() {
    if (!from.empty()) {
        const Asset<Clip> base = engine::Load<Clip>(from);
        length = std::max(length, base->length);
        tracks.insert(tracks.begin(), base->tracks.begin(), base->tracks.end());
    }
    for (const Track& track : tracks) length = std::max(length, track.times.back());
    for (const ClipEvent& event : events) length = std::max(length, event.time);
}

// `Default`, `Once` and `ClampForever` all hold at the ends here. The players tell them apart:
// they stop for the first two and keep running for the last.
float WrapTime(float time, float length, Wrap wrap) {
    if (wrap == Wrap::Loop) return Repeat(time, length);
    if (wrap == Wrap::PingPong) return PingPong(time, length);
    return Clamp(time, 0, length);
}

}  // namespace engine
