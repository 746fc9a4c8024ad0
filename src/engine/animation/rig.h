#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Ties clips to the objects under one root, and blends them into a pose: `Add` the clips of a layer, `CloseLayer`,
/// and after the last layer `Apply`.
class Rig {
public:
    /// A clip, and the slot that each of its tracks drives.
    struct Binding {
        Asset<Clip> clip;
        std::vector<size_t> slots;
        std::vector<Ref<SceneObject>> eventTargets;
    };

    /// One field that some clip drives.
    struct Slot {
        enum class Kind { Position, Rotation, Scale, Field };

        Ref<Described> target;
        const Member* member;
        Kind kind;
        Track::Shape shape;
        std::optional<Vec4> rest;  ///< What the field held before it was first animated.
        Vec4 value;                ///< The layers so far.
        Vec4 sum;                  ///< The open layer, weighted.
        float weight = 0;
        bool driven = false;
    };

    /// Throws a `ContentError` for a target, field or operation that does not exist.
    Binding Bind(SceneObject& root, Asset<Clip> clip);

    /// Where the weights of a layer come to less than 1, what lies below shows through.
    void Add(const Binding& binding, float time, float weight);
    /// `mask` has a flag for each slot; an empty one passes all.
    void CloseLayer(float weight = 1, const std::vector<bool>& mask = {});
    /// Queues the events that a playhead passes on its way from one time, which is included, to the other.
    void Pass(const Binding& binding, float from, float to, Wrap wrap);
    /// Writes the fields that were driven, and then sends the events, which may do anything to the rig's owner.
    void Apply();

    std::span<Slot> Slots() { return slots; }

private:
    size_t SlotFor(SceneObject& root, const Track& track);

    std::vector<Slot> slots;
    std::vector<std::pair<Ref<SceneObject>, const ClipEvent*>> dueEvents;
};

}  // namespace engine
