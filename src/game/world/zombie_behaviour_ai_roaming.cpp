/*
 * Keeps the zombie busy while it has no target: it walks between waypoints, pauses at them, feeds
 * when hungry and has fits. SecondaryUpdate runs while no routine is pending; it counts the timers
 * down and lets hunger go before a fit, and a fit before the next waypoint. Feeding goes from
 * FollowHunger through GoAndEat to the animator's "Eat" state, which starts EatOrAgony; a fit
 * reaches the same routine through "Agony". Both set secondaryPending, and EatOrAgony gives it
 * back unless a reaction has taken over.
 */
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "game/core/tools.h"
#include "game/world/npc_health.h"
#include "game/world/waypoints.h"
#include "game/world/zombie_behaviour_ai.h"

namespace {

/// Seconds by which hunger is put off, at the start and by a fit.
constexpr float hungerRespite = 5;

/// The first of those that measure least; empty when there are none.
template <class T, class Measure>
Ref<T> Least(const std::vector<Ref<T>>& candidates, Measure measure) {
    Ref<T> best;
    float least = infinity;
    for (const Ref<T> candidate : candidates) {
        // An empty reference measures infinity and cannot win, as the comparison is strict. For
        // measures of 4, 2 and 2 the second candidate is returned.
        const float value = candidate ? measure(*candidate) : infinity;
        if (value < least) best = candidate;
        least = std::min(least, value);
    }
    return best;
}

}  // namespace

void ZombieBehaviourAI::SecondaryUpdate() {
    agent->stoppingDistance = defaultStopping;
    if (!waypointsAssigned && waypointsReassign) AssignClosestWaypoints();
    if (enableScream && !canScream) RearmScream();
    // The order matters: shouldMove comes last so that both clocks also run down while it walks,
    // and a frame in which it sets off to feed does not reach the fit.
    if ((enableHunger && FollowHunger()) || (enableAgony && FollowAgony()) || shouldMove) return;
    PauseOrWalkOn();
}

void ZombieBehaviourAI::AssignClosestWaypoints() {
    const Ref<WaypointGroup> closest = FindClosestWaypoints();
    // The remembered position lies in the old group, so with a new group it starts from a fresh
    // waypoint.
    if (std::exchange(waypoints, closest) != closest) goToLastWaypoint = false;
    // Saves the search through the scene on later frames; Hunt clears the flag, so each chase
    // leads to a new choice.
    waypointsAssigned = true;
}

/// Walks on to the next waypoint; where the behaviour pauses, it first pauses at each one that it has reached.
void ZombieBehaviourAI::PauseOrWalkOn() {
    rotateTransform = true;
    enableRootRotation = false;
    enableRootPosition = walkRootMotion;
    const bool pauses = zombieBehaviour != GeneralBehaviour::Waypoint2Waypoint;
    if (pauses && isWaypointSet) {
        const bool looksAround = zombieBehaviour == GeneralBehaviour::W2WPatrol;
        SetAnimatorState({.patrol = looksAround, .idle = !looksAround, .scream = true});
        b_Patrol.Begin(Start(Patrol(Tools::Random(patrolTime))));
        agent->isStopped = secondaryPending = true;
    } else {
        WalkToWaypoint();
    }
    // Alternates walking and pausing: false walks and becomes true, the call after arrival pauses
    // and makes it false, and the call after the pause walks on.
    if (pauses) isWaypointSet = !isWaypointSet;
    goToLastWaypoint = false;
}

void ZombieBehaviourAI::RearmScream() {
    if (screamTime > 0) {
        screamTime -= FrameTime();
    } else {
        // The wait for the next scream is drawn here but starts to count only after this one has
        // been used, since an armed scream skips this method.
        screamTime = Tools::Random(screamNext);
        canScream = true;
    }
}

/// Returns whether it sets off to feed.
bool ZombieBehaviourAI::FollowHunger() {
    if (hungerTime > 0) {
        hungerTime -= FrameTime();
        return false;
    }
    // The first time the clock runs out it gains one respite, so the default 30 seconds become
    // about 35.
    if (std::exchange(setHungerTime, false)) {
        hungerTime = hungerRespite;
        return false;
    }
    closestHungerPoint = FindClosestHungerPoint();
    // With no food in sight hungerTime stays at or below zero, so the search is made again on the
    // next call.
    if (!closestHungerPoint || !SeesObject(sightsDistance, closestHungerPoint->Position())) return false;

    StandStill();
    rotateTransform = true;
    SetAgentDestination(closestHungerPoint->Position(), {.speed = runSpeed, .lerpSpeed = accelerateManually});
    SetAnimatorState({.run = true});
    // Set after the default was restored in SecondaryUpdate, so that it holds for this walk.
    agent->stoppingDistance = eatingStoppingDist;
    b_Eating.Begin(Start(GoAndEat()));
    goToLastWaypoint = secondaryPending = true;
    isWaypointSet = false;
    // Stays at zero until the food is reached; if the walk is cut off, it is still hungry and sets
    // off again later.
    hungerTime = 0;
    return true;
}

/// Returns whether a fit comes on.
bool ZombieBehaviourAI::FollowAgony() {
    // Set at the start and by every fit, so each wait is drawn once and then counted down.
    if (std::exchange(setAgonyTime, false)) {
        agonyTime = Tools::Random(agonyNext);
        return false;
    }
    if (agonyTime > 0) {
        agonyTime -= FrameTime();
        return false;
    }
    SetAnimatorState({});
    animator->SetTrigger("Agonize");
    agent->isStopped = goToLastWaypoint = secondaryPending = true;
    isWaypointSet = false;
    hungerTime += hungerRespite;
    agonyTime = 0;
    return true;
}

void ZombieBehaviourAI::WalkToWaypoint() {
    SetAnimatorState({.walk = true});
    // After an interruption it returns to the waypoint it was heading for, which it still
    // occupies, instead of picking another.
    const std::optional<Vec3> destination = goToLastWaypoint ? lastWaypointPos : NextWaypoint();
    if (destination) SetAgentDestination(*destination, {.speed = walkSpeed});
}

Routine ZombieBehaviourAI::GoAndEat() {
    co_await NextFrame{};  // By then it knows that it has a way to go.
    co_await Until([this] { return !shouldMove; });
    StandStill();
    SetAnimatorState({});
    animator->SetTrigger("Eat");
    const auto [satedFor, healing] = closestHungerPoint->GetHungerPoints();
    // Taken at the start of the meal, as is the healing, but the clock stands still until the meal
    // gives up secondaryPending.
    hungerTime = satedFor;
    if (hungerRecoverHealth) health->Health += healing;
}

Routine ZombieBehaviourAI::EatOrAgony(float time, SecondaryBehaviour behaviour) {
    if (behaviour == SecondaryBehaviour::Agony) {
        if (!eventPlayAgonySound) PlaySound(m_NPCSounds.AgonizeSound, m_NPCSoundsVolume.AgonizeVolume);
        setAgonyTime = true;
        rotateTransform = false;
    }
    SetAnimatorState({.walk = true});
    co_await Seconds{time};
    // A reaction that has come up meanwhile owns these flags and clears them at its own end.
    if (!isReaction) {
        secondaryBehaviour = SecondaryBehaviour::Normal;
        // The chase may start without further preparation unless a scream is still due.
        canChasePlayer = !waitToChase && !screamTriggered;
        agent->isStopped = secondaryPending = false;
    }
    agent->stoppingDistance = defaultStopping;
    b_Eating.isRunning = false;
}

Ref<WaypointGroup> ZombieBehaviourAI::FindClosestWaypoints() const {
    const auto distanceTo = [this](const Waypoint& waypoint) { return Distance(Position(), waypoint.Position()); };
    return Least(FindAllInScene<WaypointGroup>(), [&](const WaypointGroup& group) {
        const Ref<Waypoint> closest = Least(group.Waypoints, distanceTo);
        return closest ? distanceTo(*closest) : 0;
    });
}

std::optional<Vec3> ZombieBehaviourAI::NextWaypoint() {
    if (!waypoints || waypoints->Waypoints.size() < 2) {
        LogError("[AI Waypoint] Could not set next waypoint!");
        return std::nullopt;
    }
    const Ref<Waypoint> picked = randomWaypoint ? PickRandomWaypoint() : PickFollowingWaypoint();
    // With no free and reachable waypoint it heads for where it stands, and keeps its present
    // waypoint and lastWaypointPos.
    if (!picked) return Position();
    // Released before the new one is claimed: if the same waypoint is picked again, it ends up
    // occupied and not free.
    if (nextWaypoint) nextWaypoint->SetOccupant(nullptr);
    nextWaypoint = picked;
    nextWaypoint->SetOccupant(Object());
    return lastWaypointPos = nextWaypoint->Position();
}

Ref<Waypoint> ZombieBehaviourAI::PickRandomWaypoint() const {
    // Each candidate in turn replaces the pick with the chance that leaves all of them equal.
    Ref<Waypoint> picked;
    int candidates = 0;
    for (const Ref<Waypoint> waypoint : waypoints->Waypoints) {
        if (waypoint->isOccupied || waypoint == nextWaypoint || !IsPathPossible(waypoint->Position())) continue;
        // The second candidate replaces the first with chance 1/2 and the third replaces either
        // with 1/3, so of three each is left with 1/3.
        if (RandomInt(0, ++candidates) == 0) picked = waypoint;
    }
    return picked;
}

Ref<Waypoint> ZombieBehaviourAI::PickFollowingWaypoint() const {
    std::vector<Ref<Waypoint>> candidates = waypoints->Waypoints;
    std::erase_if(candidates, [this](Ref<Waypoint> waypoint) {
        // The waypoint it occupies itself stays in the list, because its place is needed to find
        // the one that follows.
        return (waypoint->isOccupied && waypoint->occupiedBy != Object()) || !IsPathPossible(waypoint->Position());
    });
    if (candidates.empty()) return {};
    // Names are compared as text without regard to case, so "Point10" comes before "Point2". The
    // list is a copy, and the group keeps its own order.
    std::ranges::stable_sort(candidates, {}, [](Ref<Waypoint> waypoint) { return ToLower(waypoint->Object().name); });
    const auto current = std::ranges::find(candidates, nextWaypoint);
    // Of A, B and C, standing at B leaves 2 to the end and gives C; C leaves 1 and wraps round to
    // A. A current waypoint that is not in the list leaves 0 and also gives the first.
    return candidates.end() - current > 1 ? current[1] : candidates.front();
}

Ref<HungerPoint> ZombieBehaviourAI::FindClosestHungerPoint() const {
    // Ranked by the way to walk and not by straight distance, so food just behind a wall can lose
    // to food farther off in the open.
    return Least(hungerPositions, [this](const HungerPoint& point) { return CalculatePathLength(point.Position()); });
}

float ZombieBehaviourAI::CalculatePathLength(Vec3 target) const {
    const NavPath path = agent->FindPath(target);
    if (path.Corners().empty()) return Distance(Position(), target);
    // Adds the straight gaps at both ends to the path: 1 m to the first corner, 10 m of path and 2
    // m from the last corner make 13.
    return Distance(Position(), path.Corners().front()) + path.Length() + Distance(path.Corners().back(), target);
}
