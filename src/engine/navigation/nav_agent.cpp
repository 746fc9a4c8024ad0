/*
 * Ties a scene object to a Mover on the navigation mesh. Most calls go through OnMesh, which first
 * brings the mover into line with the object and the mesh, and gives null when there is no place
 * to stand. Navigation calls Steer before the crowd's update and MoveObject after it.
 * objectPosition remembers where the object was left, so that a move by anyone else shows up as a
 * difference.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/mover.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float leastRadius = 0.05f;
/// Metres a second below which the heading is noise.
constexpr float leastTurningSpeed = 0.05f;

}  // namespace

NavAgent::NavAgent() = default;
// Defined here, where Mover is a complete type, as the unique_ptr needs to delete it.
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Type<NavAgent>& type) {
    type.CreateEarly();
    type.Field("speed", &NavAgent::speed);
    type.Field("acceleration", &NavAgent::acceleration);
    type.Field("angularSpeed", &NavAgent::angularSpeed);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance);
    type.Field("radius", &NavAgent::radius);
    type.Field("height", &NavAgent::height);
    type.Field("isStopped", &NavAgent::isStopped);
    type.Field("updatePosition", &NavAgent::updatePosition);
    type.Field("updateRotation", &NavAgent::updateRotation);
    type.State("isOnMesh", &NavAgent::IsOnMesh);
    type.State("remainingDistance", &NavAgent::RemainingDistance);
    type.State("velocity", &NavAgent::Velocity);
    type.Operation("SetDestination", &NavAgent::SetDestination);
    type.Operation("Warp", &NavAgent::Warp);
}

bool NavAgent::IsOnMesh() {
    return OnMesh() != nullptr;
}
bool NavAgent::SetDestination(Vec3 point) {
    return OnMesh() && mover->Seek(point);
}

void NavAgent::ResetPath() {
    if (mover) mover->DropGoal();
}

NavPath NavAgent::FindPath(Vec3 point) {
    return OnMesh() ? Navigation::Get().ground->FindPath(mover->Here(), point) : NavPath{};
}

bool NavAgent::CanReach(Vec3 point) {
    return OnMesh() && Navigation::Get().ground->Reaches(mover->Here(), point);
}

float NavAgent::RemainingDistance() {
    return OnMesh() ? mover->Remaining() : 0;
}
Vec3 NavAgent::SteeringTarget() {
    return OnMesh() ? mover->NextCorner() : Position();
}
Vec3 NavAgent::Velocity() const {
    return mover ? mover->Velocity() : Vec3();
}
Vec3 NavAgent::NextPosition() {
    return OnMesh() ? mover->Here().position : Position();
}

// Leaving the mesh drops the path along with the mover. NextPosition then looks for the mesh at
// the new position and joins it there, or gives back the point itself if there is none.
bool NavAgent::Warp(Vec3 point) {
    LeaveMesh();
    Object().SetPosition(point);
    Object().SetPosition(NextPosition());
    objectPosition = Position();
    return mover != nullptr;
}

Vec3 NavAgent::SetNextPosition(Vec3 point) {
    // Off the mesh nothing holds the owner back, so the point is returned as it came.
    if (!OnMesh()) return point;
    mover->SlideTo(point);
    return mover->Here().position;
}

void NavAgent::OnCreate() {
    if (!Find<Body>()) Object().Add<Body>().SetKinematic(true);
}

void NavAgent::OnEnable() {
    Navigation::Get().agents.push_back(this);
}

void NavAgent::OnDisable() {
    LeaveMesh();
    std::erase(Navigation::Get().agents, this);
}

// The first look after joining or leaving waits for a full rebuild. Later calls try again while
// there is no mover, follow an object that was put elsewhere, or else check the ground after mesh
// changes. With updatePosition off the object may stand apart from the agent, so its position is
// not compared.
navmesh::Mover* NavAgent::OnMesh() {
    const Navigation& navigation = Navigation::Get();
    if (!IsLive() || !navigation.surface) return nullptr;
    // Someone who has just arrived may stand in a room that has just arrived too.
    if (!std::exchange(lookedForMesh, true)) {
        Navigation::Get().UpToDateGround();
        PlaceAtObject();
    } else if (!mover || (updatePosition && Position() != objectPosition)) {
        PlaceAtObject();
    } else if (!mover->FollowMeshChanges()) {
        mover.reset();
    }
    return mover.get();
}

void NavAgent::PlaceAtObject() {
    navmesh::Ground& ground = *Navigation::Get().ground;
    objectPosition = Position();
    const auto spot = ground.Locate(objectPosition);
    // Keeping the mover keeps its goal, and Place finds a new way to it.
    if (spot && mover) return mover->Place(*spot);
    mover = spot ? navmesh::Mover::Join(ground, *spot) : nullptr;
}

void NavAgent::LeaveMesh() {
    mover.reset();
    lookedForMesh = false;
}

void NavAgent::Steer(float duration) {
    if (!OnMesh()) return;
    // Mover divides by the radius and takes a root of the acceleration, hence the lower bounds.
    mover->Steer({.radius = std::max(radius, leastRadius),
                  .height = height,
                  .speed = isStopped ? 0 : speed,
                  .acceleration = std::max(acceleration, 0.f),
                  .stoppingDistance = stoppingDistance},
                 duration);
}

void NavAgent::MoveObject(float duration) {
    if (!mover) return;
    mover->Survey();
    if (updatePosition) Object().SetPosition(mover->Here().position);
    // Read after the object has moved; otherwise OnMesh would take the agent's own step for
    // someone else's and place it afresh.
    objectPosition = Position();
    const Vec3 heading = Horizontal(mover->Velocity());
    if (!updateRotation || Length(heading) < leastTurningSpeed) return;
    const Quat facing = LookRotation(heading);
    // The turn allowed in a frame is angularSpeed * duration: 240 degrees a second over 0.02
    // seconds makes 4.8 degrees.
    Object().SetRotation(Slerp(Rotation(), facing, FractionOf(angularSpeed * duration, Angle(Rotation(), facing))));
}

}  // namespace engine
