/*
 * Holds a limb's body to a body above it by a socket with limits on bend, swing and twist.
 * OnCreate checks the axes and records the rest rotation; Link needs a rigid at both ends and
 * builds the socket from that, and after Unlink it can build it anew.
 */
#include "engine/physics/ragdoll_joint.h"

#include "engine/physics/mirror.h"
#include "engine/physics/rigid.h"
#include "engine/physics/socket.h"
#include "engine/scene/type.h"

namespace engine {

using namespace collision;

namespace {

/// At a right angle, bending and twisting become the same motion and the joint comes apart.
constexpr float maxSwing = 70;

}  // namespace

RagdollJoint::RagdollJoint() = default;
RagdollJoint::~RagdollJoint() = default;

void RagdollJoint::Describe(Type<RagdollJoint>& type) {
    type.CreateEarly();
    type.Field("boneAxis", &RagdollJoint::boneAxis);
    type.Field("bendAxis", &RagdollJoint::bendAxis);
    type.Field("minBend", &RagdollJoint::minBend);
    type.Field("maxBend", &RagdollJoint::maxBend);
    type.Field("swing", &RagdollJoint::swing);
    type.Field("twist", &RagdollJoint::twist);
}

void RagdollJoint::OnCreate() {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Body> above = parent ? parent->FindInParents<Body>() : nullptr;
    if (!above) throw ContentError("needs a Body on an object above");
    // Parallel axes, or one of zero length, have no cross product from which Link could make a
    // frame.
    if (Normalized(Cross(boneAxis, bendAxis)) == Vec3()) throw ContentError("its two axes must point different ways");
    rest = Inverse(above->Rotation()) * Rotation();
    Attach(above);
}

void RagdollJoint::Link() {
    Rigid* limb = RigidOf(body);
    Rigid* parent = RigidOf(otherBody);
    if (socket || !limb || !parent) return;
    const Quat frame = LookRotation(boneAxis, Cross(boneAxis, bendAxis));
    // The rotation is that of the rest pose, so limits don't depend on the present one, but the
    // origin is where the limb is now.
    const btTransform inParent(ToBullet(rest * frame), parent->Pose().invXform(limb->Pose().getOrigin()));
    // A swing of 90 is cut to 70 and allows -70 to 70; a negative one becomes 0.
    const float sideways = Clamp(swing, 0, maxSwing);
    const btVector3 low(minBend, -sideways, -twist), high(maxBend, sideways, twist);
    socket = std::make_unique<Socket>(Mirror::Get().space.dynamics, *limb, btTransform(ToBullet(frame)), *parent,
                                      inParent, low * SIMD_RADS_PER_DEG, high * SIMD_RADS_PER_DEG);
}

void RagdollJoint::Unlink() {
    socket.reset();
}

}  // namespace engine
