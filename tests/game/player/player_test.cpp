/*
 * Runs the player's components inside a live scene and checks what they do together: health
 * against walking speed, look against body, input against footsteps, shakes against the head bob.
 * The fixture enters Sandbox before each test, and a test then works on that player or swaps in a
 * small scene with OpenScene. Input arrives through Devices or by direct calls, RunFrames and
 * RunSeconds give the components time to react, and the outcome is read from their public members.
 */
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/input/devices.h"
#include "game/core/game_manager.h"
#include "game/input/touch_controls.h"
#include "game/player/body_animator.h"
#include "game/player/camera_shaker.h"
#include "game/player/footsteps_controller.h"
#include "game/player/heal.h"
#include "game/player/health_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"
#include "support/game_test.h"

namespace {

using Vantor::Camera::Shaker::CameraShakePresets;
using Vantor::Camera::Shaker::CameraShaker;

class Player : public GameTest {
protected:
    Player() { Enter("Sandbox"); }

    static PlayerController& Motor() { return At<PlayerController>("Player"); }
    static HealthManager& Health() { return At<HealthManager>("Player"); }
};

TEST_F(Player, LowHealthSlowsThemUntilTheyRecover) {
    HealthManager& health = Health();
    health.lowHealthSettings = health.regeneration = true;
    health.lowWalkSpeed = 1;
    health.regenerationSpeed = 10;
    health.timeWaitAfterDamage = 1;

    // Two hits of 45 leave 10 of 100 points. By the check 1.8 s have passed since the first hit
    // but only 0.9 s since the second, so healing would show here if the 1 s wait were not started
    // anew.
    health.ApplyDamage(45);
    RunSeconds(0.9f);
    health.ApplyDamage(45);
    RunSeconds(0.9f);
    EXPECT_EQ(health.Health, 10) << "each hit restarts the wait";
    EXPECT_EQ(Motor().walkSpeed, 1);

    // The wait runs out 0.1 s into this stretch. What is left is more than healing needs to reach
    // lowHealth, where it halts and the walk speed goes from lowWalkSpeed back to 4.
    RunSeconds(2);
    EXPECT_NEAR(health.Health, health.lowHealth, 0.5f) << "leaving low health ends the regeneration";
    EXPECT_EQ(Motor().walkSpeed, 4);
}

TEST_F(Player, LessThanOnePointIsDeathAndTheDeadStayDead) {
    Health().regeneration = true;
    Health().regenerationSpeed = 10;
    Health().timeWaitAfterDamage = 0.1f;
    // This leaves 0.8 of 100 points, which counts as dead and reads as 0. The following second
    // outlasts the 0.1 s wait, so both regeneration and the heal get their chance to revive the
    // player.
    Health().ApplyDamage(99.2f);
    RunSeconds(1);
    Health().ApplyHeal(50);
    EXPECT_TRUE(Health().isDead);
    EXPECT_EQ(Health().Health, 0);
}

TEST_F(Player, AHealingPickupIsSpentOnlyWhenItHelps) {
    for (const bool needed : {true, false}) {
        // The first pickup adds 150 to 100 and is capped at 200; its object is destroyed, which
        // empties the Ref. The second finds full health and has to stay.
        const Ref<Heal> pickup = CreateObject("Salve").Add<Heal>();
        pickup->HealAmout = 150;
        pickup->Object().Send("UseObject");
        RunFrames();
        EXPECT_EQ(!pickup, needed);
        EXPECT_EQ(Health().Health, 200);
    }
}

TEST_F(Player, LeavingTheLevelKills) {
    At("Player").SetPosition({100, -10, 0});
    RunSeconds(1);
    EXPECT_TRUE(Health().isDead);
}

TEST_F(Player, TheySlideOffSteepGroundAndPushLooseBodies) {
    OpenScene(R"([{"template": "templates/game.json"}, {"template": "templates/hud.json"},
        {"template": "templates/player.json", "position": [0, 4.6, 0]},
        {"name": "Floor", "position": [0, -0.5, 0], "scale": [60, 1, 60], "components": {"BoxShape": {}}},
        {"name": "Slope", "position": [0, 3, 0], "rotation": [52, 0, 0], "scale": [4, 0.1, 9], "components": {"BoxShape": {}}},
        {"name": "Crate", "position": [0, 0.5, 6], "components": {"BoxShape": {}, "Body": {"mass": 10}}}])");
    RunSeconds(1.2f);
    // The slope is tilted by 52 degrees, so the player must not come to rest on it. The floor's
    // top is at height 0, and a standing player's position is about 1 above that.
    EXPECT_NEAR(Motor().Position().y, 1, 0.3f);
    Devices::Get().SetKey(Key::W, true);
    RunSeconds(3);
    EXPECT_GT(At("Crate").Position().z, 8);
}

TEST_F(Player, AnAngledBodyTurnsOnlyOnceTheLookLeavesItsDeadZone) {
    At<BodyAnimator>("Player/Body").angledBody = true;
    // At 30 degrees the body stays within a degree of straight ahead. At 100 it must have followed
    // past 60, but not beyond the look itself.
    for (const auto& [look, least, most] : {std::tuple{30, -1, 1}, {100, 60, 101}}) {
        At<MouseLook>("Player/Look").SetRotation({look, 0});
        RunSeconds(2);
        const float yaw = DeltaAngle(0, At("Player/Body").EulerAngles().y);
        EXPECT_TRUE(yaw > least && yaw < most) << yaw;
    }
}

TEST_F(Player, AViewLockedInMidTurnStops) {
    MouseLook& look = At<MouseLook>("Player/Look");
    Devices::Get().MoveMouse({}, {100, 0});
    RunFrames();
    // The lock falls right after the mouse movement was taken in; five more frames must not carry
    // the turn past 10 degrees.
    look.LockLook(true);
    RunFrames(5);
    EXPECT_NEAR(look.rotationX, 10, 0.01f);
}

TEST_F(Player, StepsLeftToAnimationEventsComeOnlyFromThem) {
    FootstepsController& steps = At<FootstepsController>("Player");
    steps.eventBasedFootsteps = true;
    Devices::Get().SetKey(Key::W, true);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        ASSERT_FALSE(steps.footstepsAudio->IsPlaying());
    }
    steps.PlayFootstep();
    EXPECT_TRUE(steps.footstepsAudio->IsPlaying());
}

TEST_F(Player, TheSmallRigPartsFollowTheirInputs) {
    OpenScene(R"([{"name": "Area", "components": {"FixedTouchField": {"enabled": false}}},
        {"name": "Head", "position": [1, 2, 3], "components": {"TouchLook": {"touchField": "/Area"}}},
        {"name": "Shadow", "components": {"FollowToObject": {"followingObject": "/Head"}}}])");
    // 20 sideways becomes a yaw of 9 degrees, 0.45 a unit. At that rate -200 would pitch by 90, so
    // 45 is the limit. The shadow takes x and z from the head but keeps its own height of 0.
    At<FixedTouchField>("Area").TouchDist = {20, -200};
    RunFrames();
    EXPECT_LT(Distance(At("Head").EulerAngles(), Vec3(45, 9, 0)), 0.01f);
    EXPECT_EQ(At("Shadow").Position(), Vec3(1, 0, 3));
}

TEST_F(Player, ShakesEndByThemselvesUnlessSustained) {
    CameraShaker& shaker = *CameraShaker::Instance;
    const CameraShaker::Running scare = shaker.Shake(CameraShakePresets::Scare());
    shaker.ShakeOnce(1, 1, 0.1f, 0);
    // With zero for both of the last arguments this shake has no time to fade over, and it still
    // has to leave the list.
    shaker.ShakeOnce(1, 1, 0, 0);
    const CameraShaker::Running lasting = shaker.StartShake(1, 1, 0.1f);
    RunFrames(3);
    EXPECT_NEAR(scare->NormalizedFadeTime(), 1, 0.02f);
    RunSeconds(1.1f);
    EXPECT_EQ(shaker.ShakeInstances(), std::vector{lasting});
    EXPECT_TRUE(Motor().shakeCamera);

    lasting->StartFadeOut(0);
    RunFrames(2);
    EXPECT_TRUE(shaker.CamAnimations->IsPlaying()) << "the head bob is back";
}

TEST_F(Player, TheBodyWalksBackwardWithoutTurningRound) {
    BodyAnimator& body = At<BodyAnimator>("Player/Body");
    // Without the extra angle the bare mapping shows: backward left gives 45, the same as forward
    // right. The way back is carried by the magnitude's sign, and a diagonal is held to 1 instead
    // of about 1.41.
    body.dirAngleIncrease = 0;
    EXPECT_NEAR(body.InputToAngle(0, -1), 0, 0.01f);
    EXPECT_NEAR(body.InputToAngle(-1, -1), 45, 0.01f);
    EXPECT_NEAR(body.InputToAngle(1, 1), 45, 0.01f);
    EXPECT_EQ(body.InputMagnitude(-1, -1), -1);
}

}  // namespace
