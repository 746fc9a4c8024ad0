/*
 * Drives SystemInput through SDL itself, with pushed events and virtual joysticks, and reads the
 * outcome from Devices. Frame does what one turn of a game loop does: Poll hands SDL's events to
 * Devices, and BeginFrame makes them visible.
 */
#include "engine/input/system_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/window/window.h"

namespace engine {
namespace {

class SystemInputTest : public testing::Test {
protected:
    // Without this hint SDL drops joystick input while the program has no focused window, which
    // can happen in a test run.
    SystemInputTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void Frame() {
        // Polling has to come first, or events pushed before the call would show one frame late.
        input.Poll();
        devices.BeginFrame();
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    // Returns SDL's device index, which can shift as devices come and go. Pads are looked up by
    // instance id instead.
    static int PlugIn(Uint16 vendor, Uint16 product) {
        const SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                          .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                          .naxes = SDL_CONTROLLER_AXIS_MAX,
                                          .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                          .vendor_id = vendor,
                                          .product_id = product};
        return SDL_JoystickAttachVirtualEx(&pad);
    }

    Window window{Resolution{800, 600}};
    Devices devices;
    // Built from the two members above, so it must stay declared after them.
    SystemInput input{window, devices};
};

TEST_F(SystemInputTest, TurnsEventsUprightAndLetsGoWithTheFocus) {
    for (SDL_Scancode code : {SDL_SCANCODE_W, SDL_SCANCODE_0, SDL_SCANCODE_KP_9}) {
        Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}});
    }
    // SDL counts y downwards and Devices upwards: y = 0 in a window 600 high becomes 599, and yrel
    // 3 becomes -3.
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 0, .xrel = 2, .yrel = 3}});
    // Finger places are fractions of the window: 0.5 * 800 = 400 and (1 - 0.25) * 600 = 450. The
    // id does not fit in 32 bits and has to come out as touch 0.
    Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 0.25f}});
    Frame();
    EXPECT_TRUE(devices.Held(Key::W) && devices.Held(Key::Digit0) && devices.Held(Key::Numpad9));
    EXPECT_EQ(devices.MousePosition(), Vec2(5, 599));
    EXPECT_EQ(devices.MouseDelta(), Vec2(2, -3));
    ASSERT_TRUE(devices.FindTouch(0));
    EXPECT_EQ(devices.FindTouch(0)->position, Vec2(400, 450));

    // No key or finger is released by an event here, so losing the focus alone must let go of them
    // all.
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Frame();
    EXPECT_EQ(devices.FirstHeldKey(), Key::None);
    EXPECT_TRUE(devices.FindTouch(0)->contact.WentUp());
}

TEST_F(SystemInputTest, FollowsPadsAsTheyComeAndGo) {
    PlugIn(0x054c, 0x09cc);
    Frame();
    ASSERT_TRUE(devices.CurrentPad());
    EXPECT_EQ(devices.CurrentPad()->Kind(), PadKind::DualShock);
    SDL_Joystick* first = SDL_JoystickFromInstanceID(devices.CurrentPad()->Id());

    const int second = PlugIn(0x045e, 0x02ea);
    Frame();
    // A pad that has just been plugged in becomes the current one, until another is used.
    EXPECT_EQ(devices.CurrentPad()->Kind(), PadKind::XInput);

    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    // 2000 of 32767 is about 0.06, small enough to have to read as a stick at rest.
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_RIGHTX, 2000);
    Frame();
    EXPECT_EQ(devices.CurrentPad()->Kind(), PadKind::DualShock);
    EXPECT_TRUE(devices.CurrentPad()->Held(PadButton::South));
    EXPECT_EQ(devices.CurrentPad()->leftStick, Vec2(0, 1));
    EXPECT_EQ(devices.CurrentPad()->rightStick, Vec2(0));

    // The id must be fetched before detaching, because the index no longer stands for this device
    // afterwards.
    const int secondId = SDL_JoystickGetDeviceInstanceID(second);
    SDL_JoystickDetachVirtual(second);
    Frame();
    EXPECT_FALSE(devices.FindPad(secondId));
}

}  // namespace
}  // namespace engine
