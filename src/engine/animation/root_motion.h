#pragma once

#include "engine/animation/rig.h"

namespace engine {

/// A step along the ground: first the move, then the turn.
struct RootMotion {
    Vec3 translation;
    float yaw = 0;  ///< Degrees to the right.
};

/// Takes an animator's root motion, from the animator's object or its nearest ancestor that has one.
class RootMotionListener {
public:
    /// In the world. Called every frame; nothing moves unless the listener moves it.
    virtual void OnRootMotion(const RootMotion& motion) = 0;

protected:
    ~RootMotionListener() = default;
};

/// The bone whose travel and turning belong to the whole figure. Its parent stands upright.
class RootBone {
public:
    RootBone(Rig& rig, const SceneObject& bone);

    /// How far a clip carries the figure between two times of its playhead, as seen by the figure at the first.
    RootMotion Travel(const Rig::Binding& binding, float from, float to, bool loop) const;
    /// Takes travel and turning out of the rig's blended pose.
    void Pin(Rig& rig) const;

private:
    RootMotion PoseAt(const Rig::Binding& binding, float time) const;
    RootMotion Between(const Rig::Binding& binding, float from, float to) const;
    float YawOf(Quat rotation) const;

    std::optional<size_t> positionSlot, rotationSlot;
    Vec3 restPosition;
    Quat restRotation;
};

}  // namespace engine
