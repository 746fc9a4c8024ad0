#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/mirror.h"
#include "engine/physics/rigid.h"

namespace engine {

using namespace collision;

/// Where the body last left its object. Any difference is someone else's doing.
struct Body::Shown {
    Ref<SceneObject> parent;
    btTransform parentPose;
    btTransform pose;
};

namespace {

/// Less than these, in metres and radians, is the rounding of a pose that went through its parent's.
constexpr btScalar leastMove = 1e-4;
constexpr btScalar leastTurn = 1e-5;

bool Moved(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance(b.getOrigin()) > leastMove;
}
bool Turned(const btTransform& a, const btTransform& b) {
    return a.getRotation().angleShortestPath(b.getRotation()) > leastTurn;
}

}  // namespace

Body::Body() : shown(std::make_unique<Shown>()) {}
Body::~Body() = default;

void Body::OnEnable() {
    MarkCollidersChanged();
    MarkChanged();
}

void Body::OnMoved() {
    // A kinematic body is never simulated; asking that first reads only the first line of the component.
    if (kinematic || !rigid) return;
    Mirror& mirror = Mirror::Get();
    mirror.IsShowing() ? mirror.QueueShow(*this) : MarkChanged();
}

void Body::OnDisable() {
    LeaveSimulation();
    MarkCollidersChanged();
}

void Body::MarkChanged() {
    if (IsLive() && !std::exchange(queued, true)) Mirror::Get().Queue(*this);
}

void Body::MarkCollidersChanged() {
    for (const Ref<Collider> collider : Object().FindAllInChildren<Collider>()) collider->MarkChanged();
}

void Body::JoinSimulation() {
    if (rigid || kinematic || !IsLive()) return;
    RememberShown();
    rigid = std::make_unique<Rigid>(Mirror::Get().space, *this, settings, shown->pose);
    MarkCollidersChanged();
}

void Body::LeaveSimulation() {
    if (!rigid) return;
    UnlinkJoints();
    while (!rigid->Parts().empty()) {
        Collider& part = rigid->Parts().back()->collider;
        part.Withdraw();
        part.MarkChanged();
    }
    rigid.reset();
    MarkCollidersChanged();
}

/// Joints are fixed to the centre of mass, which a new shape moves.
void Body::Reshape() {
    if (rigid && rigid->Reshape()) UnlinkJoints();
}

void Body::FollowObject() {
    if (!rigid) return;
    Shown before = *shown;
    RememberShown();
    const bool carried = shown->parent == before.parent && !(shown->parentPose == before.parentPose);
    if (carried) {
        const btTransform change = shown->parentPose * before.parentPose.inverse();
        rigid->Carry(change);
        before.pose = change * before.pose;
        ReseatJoints();
    }
    // The object lags behind the body, so only what was set is taken from it.
    const bool moved = Moved(shown->pose, before.pose), turned = Turned(shown->pose, before.pose);
    if (!moved && !turned) return;
    const btTransform pose = rigid->Pose();
    rigid->Teleport(btTransform((turned ? shown->pose : pose).getBasis(), (moved ? shown->pose : pose).getOrigin()));
    ReseatJoints();
}

void Body::LinkJoints() {
    for (const Ref<Joint> joint : joints) joint->Link();
}

void Body::ReseatJoints() {
    for (const Ref<Joint> joint : joints) joint->Reseat();
}

void Body::UnlinkJoints() {
    for (const Ref<Joint> joint : joints) joint->Unlink();
}

void Body::Show(float fraction) {
    if (!rigid) return;
    const btTransform pose = rigid->PoseAt(fraction);
    // A hard landing opens a ragdoll's joints by centimetres for a step or two, which must not stretch its skin.
    if (!rigid->heldBy) Object().SetPosition(FromBullet(pose.getOrigin()));
    Object().SetRotation(FromBullet(pose.getRotation()));
    RememberShown();
}

void Body::RememberShown() {
    *shown = {Object().Parent(), ParentPoseOf(Object()), PoseOf(Object())};
}

}  // namespace engine
