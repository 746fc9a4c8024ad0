/*
 * Opens the Sandbox at 30 and at 144 frames a second and works a door, a drawer, a carried bottle,
 * a lever and a valve with simulated keys and mouse movement. Play is the one way time passes, and
 * Stand and Hold go through it, so the same amount of movement and time is spent at both rates.
 * The expected angles and places are therefore the same too.
 */
#include "engine/input/devices.h"
#include "engine/physics/hinge.h"
#include "game/interaction/drag_rigidbody.h"
#include "game/interaction/dynamic_object.h"
#include "game/player/mouse_look.h"
#include "support/game_test.h"

namespace {

/// Plays the Sandbox at the frame rate that is its parameter.
class Handling : public GameTest, public testing::WithParamInterface<int> {
protected:
    Handling() { Enter("Sandbox"); }

    /// Moves the mouse by `pixels` at an even pace, and calls `watch` after each frame.
    void Play(
        float seconds, Vec2 pixels = {}, const std::function<void()>& watch = [] {}) {
        // Rounded because the loop runs whole frames: 0.1 seconds at 144 is 14.4, which would run
        // 15 frames of a 14.4th each and move the mouse too far.
        const float frames = std::round(seconds * static_cast<float>(GetParam()));
        for (int frame = 0; frame < frames; ++frame) {
            Devices::Get().MoveMouse({}, pixels / frames);
            runtime->Frame(1 / static_cast<float>(GetParam()));
            watch();
        }
    }

    void Stand(Vec3 place, Vec2 look) {
        At("Player").SetPosition(place);
        At<MouseLook>("Player/Look").SetRotation(look);
        Play(0.5f);
    }

    // The key stays down through later calls of Play until Hold is called with false.
    void Hold(Key key, bool down = true) {
        Devices::Get().SetKey(key, down);
        Play(0.1f);
    }
};

TEST_P(Handling, ADraggedDoorFollowsTheMouseEvenlyAndRestsAtItsLimit) {
    const Hinge& hinge = At<Hinge>("Fixtures/DraggedDoor/Leaf");
    Stand({15, 1.02f, -4.5f}, {180, 0});
    Hold(Key::E);
    Play(0.4f, {180, 0});

    // Both moves go at 450 pixels a second, so the first has already brought the door to its
    // steady pace. The step is 2 degrees at 30 frames a second.
    const float evenStep = 60.f / static_cast<float>(GetParam());
    float last = hinge.Angle();
    Play(0.6f, {270, 0},
         [&] { EXPECT_NEAR(hinge.Angle() - std::exchange(last, hinge.Angle()), evenStep, evenStep / 10); });
    Play(0.5f);
    EXPECT_NEAR(hinge.Angle(), 60, 3);

    Play(0.5f, {1000, 0});
    Play(0.5f, {1000, 0}, [&] { EXPECT_NEAR(hinge.Angle(), 95, 1); });
}

TEST_P(Handling, ADrawerGoesAsFarAsTheMouse) {
    Stand({15.5f, 1.02f, 4.4f}, {0, -42});
    Hold(Key::E);
    Play(0.5f, {0, -200});
    Play(0.5f);
    EXPECT_NEAR(At("Fixtures/Drawers/Drawer1").LocalPosition().z, 0.15f, 0.01f);
}

TEST_P(Handling, ACarriedPropKeepsStillAgainstAWallAndIsNeverForcedThroughIt) {
    constexpr float wall = 6;
    SceneObject& bottle = At("Fixtures/Bottle");
    bottle.SetPosition({24, 0.15f, 4});
    Stand({24, 1.02f, 2.43f}, {0, -45});
    Hold(Key::F);
    ASSERT_TRUE(At<DragRigidbody>("Player/Look").isObjectHeld);
    const auto staysInside = [&] { EXPECT_LT(bottle.Position().z, wall); };

    Play(0.5f, {0, 450});
    Hold(Key::W);
    Play(1.5f, {}, staysInside);
    const Vec3 pressed = bottle.Position();
    // Without this the bottle could pass the other checks by staying far from the wall.
    EXPECT_GT(pressed.z, wall - 0.1f);
    Play(0.5f, {}, [&] { EXPECT_LT(Distance(bottle.Position(), pressed), 0.003f); });

    Hold(Key::MouseLeft);
    Play(1, {900, 1400}, staysInside);
    Hold(Key::MouseLeft, false);
    Hold(Key::MouseRight);
    Play(1, {}, staysInside);
}

TEST_P(Handling, ALeverAndAValveGoAsFarAtAnyRate) {
    Stand({19, 1.02f, 4.8f}, {0, -24});
    Hold(Key::E);
    Play(0.3f, {0, 200});
    EXPECT_NEAR(At<Hinge>("Fixtures/DraggedLever/Pivot/Arm").Angle(), 29, 3);
    Hold(Key::E, false);

    const DynamicObject& valve = At<DynamicObject>("Fixtures/Valve/Wheel");
    Stand({20.5f, 1.02f, 4.6f}, {0, -22});
    Hold(Key::E);
    // With the time inside Hold, the valve is turned for 0.6 seconds.
    Play(0.5f);
    EXPECT_NEAR(valve.rotateValue, 0.175f, 0.01f);
    EXPECT_NEAR(DeltaAngle(valve.Object().LocalEulerAngles().z, 0), 70, 5);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Handling, testing::Values(30, 144));

}  // namespace
