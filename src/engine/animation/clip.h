#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace engine {

class Source;
template <class T>
class Type;
template <class T>
struct Codec;

/// What a clip does at its end.
enum class Wrap {
    Default,  ///< Whatever the clip itself says, and failing that `Once`.
    Once,
    Loop,
    PingPong,
    ClampForever,
};

/// The keys of one field of one object or component.
struct Track {
    /// How a value gets from one key to the next; `Smooth` eases out of each key and into the next.
    enum class Curve { Linear, Smooth, Step };
    /// How the four numbers of a key are meant.
    enum class Shape { Flag, Number, List2, List3, List4, Rotation };

    std::string target;  ///< "Path" or "Path:Type", from the animated object.
    std::string field;
    Curve curve = Curve::Linear;
    Shape shape = Shape::Number;
    std::vector<float> times;  ///< Seconds, ascending; never empty.
    std::vector<Vec4> values;  ///< Rotations are packed at unit length.

    Vec4 Sample(float time) const;
    /// Written angles are interpolated as angles, so that a track can turn further than half a circle.
    Quat SampleRotation(float time) const;
};

inline Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
/// Numbers packed from a rotation, read back as they are.
inline Quat AsRotation(Vec4 numbers) {
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}
/// Numbers packed from a rotation, or a blend of such, read back at unit length.
inline Quat Unpack(Vec4 numbers) {
    return glm::normalize(AsRotation(numbers));
}

/// A flag, a number or a list of up to four as a key's value; nothing for any other JSON.
std::optional<std::pair<Track::Shape, Vec4>> ToKey(const Json& value);

template <>
struct Codec<Track> {
    static void Read(const Source& source, Track& track);
    static void Write(const Track& track, Json& json) { json = track.field; }
};

/// A message that a clip sends as it passes a moment.
struct ClipEvent {
    float time = 0;
    std::string target;  ///< A path from the animated object.
    std::string operation;
    Json argument;

    static void Describe(Type<ClipEvent>& type);
};

/// Keyed fields and events. Its asset name is "models/file.glb#ClipName" or a JSON file.
struct Clip {
    float length = 0;  ///< Seconds; at least that of its keys and events.
    Wrap wrap = Wrap::Default;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;

    static std::shared_ptr<Clip> Load(const std::string& name);
    static void Describe(Type<Clip>& type);

private:
    void Complete();

    std::string from;  ///< Another clip, whose tracks this one adds to.
};

/// Where in a clip of this length a playhead stands that has travelled to `time`.
float WrapTime(float time, float length, Wrap wrap);

}  // namespace engine
