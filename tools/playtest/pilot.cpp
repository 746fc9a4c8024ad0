/*
 * Turns the view and walks the player by feedback: it measures position and direction, sets the
 * input through `hands`, lets the session run, and measures again. `GoTo` repeats `NextLeg` and
 * `Stride`, calls `Dodge` when progress stalls, and ends with `Face` for things that are walked up
 * to. Any frame may destroy the player or the target, so both are tested again after the session
 * has run.
 */
#include "playtest/pilot.h"

#include "engine/navigation/nav_path.h"
#include "engine/physics/character_capsule.h"
#include "engine/render/camera.h"
#include "game/core/script_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/interaction/interact_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"

namespace playtest {
namespace {

constexpr float longestTurn = 10;  ///< Seconds, like the next three.
constexpr float longestWalk = 180;
constexpr float progressInterval = 2;
constexpr float dodgeTime = 0.5f;
constexpr int mostDodges = 6;

constexpr float aimTolerance = 0.1f;     ///< Degrees, like the next two.
constexpr float movingAimTolerance = 2;  ///< Settled for when the target will not keep still.
constexpr float widestWalkingAngle = 50;
// If the input takes effect at once, an error of 10 degrees shrinks to 6, then 3.6, then 2.16.
constexpr float turnPerFrame = 0.4f;  ///< Of what is left; well below 1, since touch answers a frame late.

constexpr float standOff = 1.1f;  ///< Metres from the thing walked up to.
constexpr float closeEnough = 0.15f;
constexpr float cornerRadius = 0.35f;
constexpr float leastProgress = 0.3f;
constexpr float standstill = 0.05f;  ///< Metres a second.

// The first live collider found stands for the whole object. The result is empty if there is none.
Ref<Collider> ColliderOf(SceneObject& object) {
    for (const Ref<Collider> collider : object.FindAllInChildren<Collider>()) {
        if (collider->IsLive()) return collider;
    }
    return {};
}

Bounds BoundsOf(SceneObject& object) {
    const Ref<Collider> collider = ColliderOf(object);
    // Without a collider the box has no size and lies at the object's position, so its centre and
    // its lowest point are the same.
    return collider ? collider->WorldBounds() : Bounds::Around(object.Position(), {});
}

// True for solid things and for triggers on an interactable layer. Other triggers are walked into,
// and an object without a collider is just a place to stand on.
bool IsWalkedUpTo(SceneObject& object) {
    const Ref<Collider> collider = ColliderOf(object);
    const Ref<InteractManager> interaction = ScriptManager::Instance()->GetScript<InteractManager>();
    if (!collider) return false;
    return !collider->IsTrigger() || (interaction && interaction->interactLayers.Has(collider->Object().GetLayer()));
}

float LevelDistance(Vec3 a, Vec3 b) {
    return Length(Horizontal(a - b));
}

// Yaw is 0 along +z and grows towards +x, so (1, 0, 0) has a yaw of 90. Pitch is positive upwards:
// (0, 1, 1) has a pitch of 45.
Vec2 YawAndPitch(Vec3 direction) {
    return {Degrees(std::atan2(direction.x, direction.z)),
            Degrees(std::atan2(direction.y, Length(Horizontal(direction))))};
}

}  // namespace

Pilot::Pilot(Session& session) : session(session), hands(session), player(PlayerController::Instance()) {
    const Ref<ScriptManager> rig = ScriptManager::Instance();
    if (!player || !rig) throw Unmet("there is no player");
    look = rig->GetScript<MouseLook>();
    camera = rig->MainCamera;
    if (!look || !camera) throw Unmet("the player cannot look");
}

void Pilot::Face(Ref<SceneObject> target) {
    const float start = RealTime();
    const Vec3 firstPlace = BoundsOf(*target).Center();
    // Used as the condition to wait for, but it also steers: each check gives the view its next
    // push.
    const auto aimed = [&] {
        if (!target || !player) throw Unmet("it has gone");
        const Vec3 place = BoundsOf(*target).Center();
        // A target that has shifted more than 0.3 m, or has taken over a third of the 10 seconds,
        // is accepted at 2 degrees instead of 0.1.
        const bool moves = Distance(place, firstPlace) > leastProgress || RealTime() - start > longestTurn / 3;
        return TurnTowards(place - camera->Position()) < (moves ? movingAimTolerance : aimTolerance);
    };
    if (!session.RunUntil(aimed, longestTurn)) throw Unmet("the view does not turn there");
    // The check that succeeded has pushed the view once more, so the push is taken back here.
    hands.Look({});
}

float Pilot::TurnTowards(Vec3 direction) {
    const Vec2 now = YawAndPitch(look->Object().Forward());
    const Vec2 wanted = YawAndPitch(direction);
    // The yaw error goes the short way round: from 350 to 10 it is 20, not -340. Pitch is clamped
    // to what the view can reach, or a target overhead would never count as aimed at.
    const Vec2 error(DeltaAngle(now.x, wanted.x), Clamp(wanted.y, look->minimumY, look->maximumY) - now.y);
    // The sign undoes the player's inverted look setting, and the division turns degrees into
    // device input.
    hands.Look(error * Vec2(1, look->invertLook ? -1 : 1) * turnPerFrame / look->DegreesPerInput());
    return Length(error);
}

void Pilot::GoTo(Ref<SceneObject> target) {
    const float deadline = RealTime() + longestWalk;
    float checkTime = RealTime();
    Vec3 checkPlace = Feet();
    int dodges = 0;
    // Walking into it may end the scene, or the thing itself.
    while (player && target && target->IsActive()) {
        const Leg leg = NextLeg(*target);
        // Being near is not enough: the player must also have almost stopped. Until then `Stride`
        // keeps braking.
        if (leg.remaining <= closeEnough && player->velMagnitude < standstill) break;
        Stride(leg);
        if (!player || RealTime() < checkTime + progressInterval) continue;
        // The first dodge goes to one side, the second to the other, and so on. The count is kept
        // for the whole walk, so the seventh stall ends it.
        if (Distance(checkPlace, Feet()) < leastProgress) Dodge(++dodges % 2 == 0 ? -1 : 1);
        if (!player) return;
        if (dodges > mostDodges || RealTime() > deadline) {
            throw Unmet(fmt::format("the player is stuck at {}", Json(player->Position()).Print()));
        }
        // Taken after the dodge, so that the sidestep itself does not pass for progress.
        checkTime = RealTime();
        checkPlace = Feet();
    }
    // If the walk has ended the scene or the target, it has done its work, and this is no failure.
    if (!player || !target || !target->IsActive()) return;
    hands.Walk({});
    if (IsWalkedUpTo(*target)) Face(target);
}

Pilot::Leg Pilot::NextLeg(SceneObject& target) const {
    const Bounds bounds = BoundsOf(target);
    // The middle of the box's underside, since paths run along the floor.
    const Vec3 foot(bounds.Center().x, bounds.min.y, bounds.Center().z);
    NavPath path = FindPath(Feet(), foot);
    // What hangs high up is far from any floor.
    if (!path) path = FindPath(Feet(), {foot.x, Feet().y, foot.z});
    if (!path) throw Unmet("there is no way there");

    const std::span<const Vec3> corners = path.Corners();
    // The first corner is where the player stands. Corners within 0.35 m count as passed, and if
    // all of them are, the last one is kept.
    const auto ahead = std::ranges::find_if(
        corners.subspan(1), [this](Vec3 corner) { return LevelDistance(corner, Feet()) > cornerRadius; });
    Leg leg{Normalized(Horizontal((ahead == corners.end() ? corners.back() : *ahead) - Feet())), path.Length()};

    const float gap = Distance(glm::clamp(player->Position(), bounds.min, bounds.max), player->Position());
    // The path is nearly straight if it is less than 0.55 m longer than the level distance. Before
    // that, a target behind a wall could seem within reach.
    const bool roundTheLastCorner = path.Length() < LevelDistance(Feet(), corners.back()) + standOff / 2;
    if (IsWalkedUpTo(target) && roundTheLastCorner) {
        // Measured to the near side of the box rather than its middle: a side 3 m away leaves 1.9
        // m to walk. It turns negative when the player is already closer than 1.1 m.
        leg.remaining =
            std::min(leg.remaining, LevelDistance(glm::clamp(Feet(), bounds.min, bounds.max), Feet()) - standOff);
    }
    // The path can end under or beside something out of reach. More than 2.2 m to its box is then
    // a failure, not an arrival.
    if (leg.remaining <= closeEnough && gap > 2 * standOff)
        throw Unmet(fmt::format("the way ends {:.1f} m short of it", gap));
    return leg;
}

void Pilot::Stride(const Leg& leg) {
    // Lets go early enough to coast in: with 0.5 m left and 0.45 m of coasting, 0.05 is within the
    // 0.075 allowed. The second test covers a player who no longer coasts.
    const bool braking = leg.remaining - CoastingDistance() <= closeEnough / 2 || leg.remaining <= closeEnough;
    if (braking) hands.Look({});
    const bool walk = !braking && TurnTowards(leg.direction) < widestWalkingAngle;
    // `Walk` takes a direction relative to the player, so the leg's world direction is turned into
    // the player's own frame.
    const Vec3 local = Inverse(player->Rotation()) * leg.direction;
    hands.Walk(walk ? Vec2(local.x, local.z) : Vec2());
    // The only frame that `GoTo` runs between two dodges, so time and position move on here.
    session.RunFrame();
}

/// Round something that the mesh does not know of, such as a prop or an open door.
void Pilot::Dodge(float side) {
    hands.Look({});
    // Sideways and a little backwards, as seen by the player. The next `Stride` replaces this
    // input.
    hands.Walk(Normalized(Vec2(side, -0.5f)));
    session.RunFor(dodgeTime);
}

/// Keys and the joystick ramp down, where a pad stops dead.
float Pilot::CoastingDistance() const {
    if (CrossPlatformInput::Instance()->deviceType == ::Device::Gamepad) return 0;
    // A speed that falls evenly to zero covers half of speed times time: 2 m/s fading over 0.5 s
    // goes 0.5 m.
    return player->velMagnitude * FractionOf(Length(player->GetMovementValue()), player->inputSmoothing) / 2;
}

Vec3 Pilot::Feet() const {
    return player->Position() + axis::down * (player->normalHeight / 2);
}

}  // namespace playtest
