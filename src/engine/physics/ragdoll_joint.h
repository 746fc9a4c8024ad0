#pragma once

#include "engine/physics/joint.h"

namespace engine {

namespace collision {
class Socket;
}

/// Holds a bone's body, at the bone's origin, to the nearest body above it, while both are loose. Bodies that are
/// joined, however indirectly, do not collide with each other. Angles are degrees from the pose at rest.
class RagdollJoint : public Joint {
public:
    Vec3 boneAxis = axis::up;     ///< Along the bone, in its own frame.
    Vec3 bendAxis = axis::right;  ///< Across it: what a knee bends about.
    float minBend = -40;
    float maxBend = 40;
    float swing = 25;  ///< Sideways, to either side; at most 70.
    float twist = 20;  ///< About the bone, either way.

    RagdollJoint();
    ~RagdollJoint() override;
    static void Describe(Type<RagdollJoint>& type);

private:
    void OnCreate() override;
    void Link() override;
    void Unlink() override;

    Quat rest;  ///< The bone's rotation, seen from the body above.
    std::unique_ptr<collision::Socket> socket;
};

}  // namespace engine
