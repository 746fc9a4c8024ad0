/*
 * Drives one agent of Detour's crowd by writing to its state directly. Seek finds a route and
 * Follow hands it to the agent's corridor. In each frame Steer sets the limits for the crowd's
 * update, and Survey then measures what is left of the way, which the next Steer brakes by. Place
 * puts the agent on a spot and plans again for the goal it had. A Mover refers to its Ground and
 * gives its slot back on destruction, so the Ground must outlive it.
 */
#include "engine/navigation/mover.h"

namespace engine::navmesh {
namespace {

/// Metres. Nearer than this to the end counts as being there, so that a stopping distance of 0 can be reached.
constexpr float arrivalDistance = 0.05f;
/// Braking aims this far inside the stopping distance, to cross it rather than creep up to it.
constexpr float brakingMargin = 0.02f;
constexpr float lookAroundRadii = 8;
constexpr float shortcutRadii = 30;
/// Two who meet in a doorway would give way to each other for ever. One that has made less than this share of its
/// speed for `patience` seconds ignores the others for as long as it takes to pass them.
constexpr float heldUpShare = 0.3f;
constexpr float patience = 1.5f;
constexpr float passingRadii = 5;

Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

std::unique_ptr<Mover> Mover::Join(Ground& ground, const Spot& spot) {
    const dtCrowdAgentParams params{};
    const int index = ground.crowd.addAgent(&spot.position.x, &params);
    // The parameters may stay zero here, since Steer fills in those it needs before the crowd
    // moves the agent.
    if (index < 0) return nullptr;
    auto mover = std::make_unique<Mover>(ground, index);
    mover->Place(spot);
    return mover;
}

Mover::Mover(Ground& walked, int slot)
    : ground(walked), index(slot), agent(*walked.crowd.getEditableAgent(slot)), meshRevision(walked.mesh.Revision()) {}

Mover::~Mover() {
    ground.crowd.removeAgent(index);
}

bool Mover::FollowMeshChanges() {
    if (meshRevision == ground.mesh.Revision()) return true;
    meshRevision = ground.mesh.Revision();
    const bool intact = agent.corridor.isValid(Route::maxPolygons, &ground.query, &ground.anywhere);
    // A partial way is planned again even when it is intact, as the changed mesh may now lead all
    // the way to the goal.
    if (intact && (!goal || reachesGoal)) return true;
    const auto spot = ground.Locate(Here().position);
    if (spot) Place(*spot);
    return spot.has_value();
}

// The corridor shrinks to the new polygon before Replan, because Seek starts from its first
// polygon and compares the goal with its last.
void Mover::Place(const Spot& spot) {
    std::copy_n(&spot.position.x, 3, agent.npos);
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    agent.corridor.reset(spot.polygon, agent.npos);
    agent.boundary.reset();
    Replan();
}

void Mover::Replan() {
    if (!goal || !Seek(*goal)) DropGoal();
}

void Mover::SlideTo(Vec3 point) {
    agent.corridor.movePosition(&point.x, &ground.query, &ground.anywhere);
    std::copy_n(agent.corridor.getPos(), 3, agent.npos);
}

bool Mover::Seek(Vec3 point) {
    const auto spot = ground.Locate(point);
    if (!spot) return false;
    goal = point;
    Route route{.end = spot->position, .complete = true};
    // A goal that moves within the last polygon keeps the corridor and shifts only its end, which
    // spares a search for each step of a chased target.
    if (spot->polygon == agent.corridor.getLastPoly()) {
        route.count = int(std::ranges::copy(Corridor(), route.polygons.begin()).out - route.polygons.begin());
    } else {
        route = ground.FindRoute(Here(), *spot);
    }
    reachesGoal = route.complete;
    Follow({route.polygons.data(), size_t(route.count)}, route.end);
    return true;
}

// Leaves the agent as an answered move request would, without the crowd's queue. `polygons` must
// not be empty.
void Mover::Follow(std::span<const dtPolyRef> polygons, Vec3 end) {
    agent.corridor.setCorridor(&end.x, polygons.data(), int(polygons.size()));
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = polygons.back();
    std::copy_n(&end.x, 3, agent.targetPos);
    Survey();
}

void Mover::DropGoal() {
    goal.reset();
    ground.crowd.resetMoveTarget(index);
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    Survey();
}

void Mover::Steer(const Pace& pace, float deltaTime) {
    const float toGo = remaining - std::max(pace.stoppingDistance, arrivalDistance);
    // Braking from v at a rate a takes v * v / (2 * a), so this speed needs only half the
    // acceleration. With an acceleration of 8 and 0.45 m to go it is sqrt(8 * 0.47), about 1.9
    // m/s.
    const float brakingSpeed = toGo > 0 ? std::sqrt(pace.acceleration * (toGo + brakingMargin)) : 0;
    // The last limit keeps one frame from overshooting the end; it needs a deltaTime above 0.
    const float speed = std::max(std::min({pace.speed, brakingSpeed, remaining / deltaTime}), 0.f);
    // Over the last two radii the crowd scales the speed down, so that it would never arrive. This undoes that.
    const float crowdBraking =
        Clamp(Length(Horizontal(ToVec3(agent.targetPos) - Here().position)) / (2 * pace.radius), arrivalDistance, 1);
    const bool lastStretch = agent.ncorners == 0 || (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END);

    dtCrowdAgentParams& params = agent.params;
    params.radius = pace.radius;
    params.height = pace.height;
    params.maxAcceleration = pace.acceleration;
    // With a radius of 0.3 and the target 0.15 m away, crowdBraking is 0.25, so the limit is
    // raised fourfold to cancel the crowd's own scaling.
    params.maxSpeed = lastStretch ? speed / crowdBraking : speed;
    params.pathOptimizationRange = pace.radius * shortcutRadii;
    params.updateFlags = speed > 0 ? DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO : 0;
    // Comes after params.radius is set, which the push distance is taken from.
    const bool pushing = MustPushThrough(speed, deltaTime);
    params.collisionQueryRange = pushing ? arrivalDistance : pace.radius * lookAroundRadii;
    // Avoidance is off within two radii of the target, where the raised speed limit would mislead
    // it.
    if (speed > 0 && !pushing && crowdBraking == 1 && agent.nneis > 0)
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

bool Mover::MustPushThrough(float wantedSpeed, float deltaTime) {
    const float progress = (remainingBefore - remaining) / deltaTime;
    remainingBefore = remaining;
    // At a wanted speed of 3.5 m/s, getting less than 1.05 m/s nearer counts as held up. The time
    // drains again while progress is good, so short delays do not add up for ever.
    const bool heldUp = wantedSpeed > 0 && agent.nneis > 0 && progress < wantedSpeed * heldUpShare;
    heldUpTime = std::max(heldUpTime + (heldUp ? deltaTime : -deltaTime), 0.f);
    if (heldUpTime > patience) {
        heldUpTime = 0;
        pushDistance = agent.params.radius * passingRadii;
    }
    // Only ground actually gained uses up the push. A new, longer way makes progress negative,
    // which the clamp turns into 0.
    pushDistance = wantedSpeed > 0 ? std::max(pushDistance - Clamp(progress, 0, wantedSpeed) * deltaTime, 0.f) : 0;
    return pushDistance > 0;
}

void Mover::Survey() {
    nextCorner = Here().position;
    remaining = 0;
    if (!goal) return;
    const NavPath path = ground.Straighten(nextCorner, Corridor(), ToVec3(agent.corridor.getTarget()));
    if (path.Length() > arrivalDistance) remaining = path.Length();
    // The line begins where the agent stands, so corners within arrivalDistance are passed over;
    // if all are that near, the last one stays.
    for (const Vec3& corner : path.Corners()) {
        nextCorner = corner;
        if (Length(Horizontal(corner - Here().position)) > arrivalDistance) break;
    }
}

Spot Mover::Here() const {
    return {agent.corridor.getFirstPoly(), ToVec3(agent.npos)};
}
Vec3 Mover::Velocity() const {
    return ToVec3(agent.vel);
}

// Capped so that Seek can copy it into a Route.
std::span<const dtPolyRef> Mover::Corridor() const {
    return {agent.corridor.getPath(), size_t(std::min(agent.corridor.getPathCount(), Route::maxPolygons))};
}

}  // namespace engine::navmesh
