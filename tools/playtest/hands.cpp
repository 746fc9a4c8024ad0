/*
 * Carries out acts, looks and walks on whichever input the game is using: touch, pad, or keyboard
 * and mouse. Hands waits for the game's bindings, and Act, Look and Walk then choose the device
 * afresh on each call and set its state. Act runs frames itself, while Look and Walk leave that to
 * the caller. What is held is remembered in the two flags and the two fingers, which the
 * destructor uses to let go. The input service can vanish with its scene whenever frames run, so
 * it is checked again after them.
 */
#include "playtest/hands.h"

#include "engine/input/devices.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_joystick.h"
#include "engine/window/window.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"
#include "playtest/controls.h"

namespace playtest {
namespace {

constexpr float startUpTime = 5;
/// Roughly; whoever looks checks the result.
constexpr float mousePixelsPerUnit = 20;
constexpr float touchPixelsPerUnit = 100;

// Tries the buttons that are fields of the input first, then asks the input itself. The result can
// be null, which Touch reports.
Ref<ButtonState> ButtonFor(const CrossPlatformInput& input, std::string_view action) {
    const std::pair<std::string_view, Ref<ButtonState>> others[] = {
        {"Reload", input.Reload},     {"UseItem1", input.UseItem1}, {"UseItem2", input.UseItem2},
        {"UseItem3", input.UseItem3}, {"UseItem4", input.UseItem4},
    };
    for (const auto& [name, button] : others) {
        if (name == action) return button;
    }
    return input.MobileButtonOf(action);
}

}  // namespace

Hands::Hands(Session& session) : session(session), input(CrossPlatformInput::Instance()) {
    // The wait also ends when there is no input service, or when it goes away, so that case fails
    // without using up the five seconds.
    if (!session.RunUntil([this] { return !input || input->inputsLoaded; }, startUpTime) || !input) {
        throw Unmet("the game takes no input");
    }
}

Hands::~Hands() {
    // Fingers are lifted through the devices alone, so this works even when the input service has
    // gone.
    if (lookFinger) Devices::Get().SetFinger(lookingFinger, false, *lookFinger);
    if (walkFinger) Devices::Get().SetFinger(walkingFinger, false, *walkFinger);
    // The input service goes with its scene, and nothing says then which controls were held.
    if (!input && (looking || walking)) Devices::Get().ReleaseAll();
    // On touch the lifted fingers have already ended both the look and the walk.
    if (!input || input->mobileInput) return;
    // The hands also go while a failed line unwinds, which a second failure must not end in a crash.
    try {
        // A zero look centres the stick, and a zero walk centres it or releases the movement keys.
        if (looking) Look({});
        if (walking) Walk({});
    } catch (const std::exception& error) {
        LogError("the hands could not let go: {}", error.what());
    }
}

void Hands::Act(const std::string& action, float seconds) {
    // At least one frame, or the game might not see the press at all.
    seconds = std::max(seconds, Session::frameTime);
    if (action == "Movement" || action == "Backward") {
        Walk({0, action == "Movement" ? 1 : -1});
        session.RunFor(seconds);
        // The walk may have led to another scene and taken the input with it. The destructor then
        // releases what is still held.
        if (input) Walk({});
    } else if (input->mobileInput) {
        Touch(action, seconds);
    } else {
        if (!input->ActionExist(action)) throw BadScript(fmt::format("there is no action \"{}\"", action));
        const CrossPlatformControl bound = input->ControlOf(action);
        if (bound.Control.empty() || bound.Control == "None") throw Unmet("no control serves it");
        // Gives the name that SetControl expects, such as "pad.FaceDown". It is a copy, so the
        // release below works even if the input goes while the control is held.
        const std::string control = (bound.DeviceType == ControlDevice::Gamepad ? "pad." : "") + bound.Control;
        SetControl(control, true);
        session.RunFor(seconds);
        SetControl(control, false);
    }
    // One frame with the control up lets a second Act of the same action count as a new press.
    session.RunFrame();
}

void Hands::Touch(const std::string& action, float seconds) {
    const Ref<ButtonState> button = ButtonFor(*input, action);
    if (!button) throw Unmet("no on-screen button serves it");
    if (!button->Object().IsActive()) throw Unmet("its button is not shown");
    // Found once and used for the lift too, since the button may have moved or gone by then.
    const Vec2 point = AimAt(button->Object());
    Devices::Get().SetFinger(clickingFinger, true, point);
    session.RunFor(seconds);
    Devices::Get().SetFinger(clickingFinger, false, point);
}

void Hands::Look(Vec2 amount) {
    if (input->mobileInput) {
        // Dividing by the sensitivity cancels that setting: an amount of 1 at a sensitivity of 2
        // swipes 50 pixels.
        Swipe(amount * touchPixelsPerUnit / input->lookSensitivity);
    } else if (input->deviceType == ::Device::Gamepad) {
        Stick("Look") = amount / std::max(Length(amount), 1.f);
    } else {
        // The pointer keeps its position and just the motion is sent.
        Devices::Get().MoveMouse(Devices::Get().MousePosition(), amount * mousePixelsPerUnit);
    }
    // Set last, so that a look that throws does not count as begun.
    looking = true;
}

/// Landing takes a frame, and so does lifting at the edge of the screen.
void Hands::Swipe(Vec2 pixels) {
    // The longest move in one call, in pixels: a swipe of 150 is divided by 2.5 and covers 60. The
    // rest is dropped, not carried over to the next call.
    constexpr float longestStride = 60;
    if (!lookFinger) {
        lookFinger = FreeLookPoint();
    } else if (const Vec2 next = *lookFinger + pixels / std::max(Length(pixels) / longestStride, 1.f);
               UiBox{{}, Window::Get().Size()}.Contains(next)) {
        lookFinger = next;
    } else {
        // A step that would leave the window lifts the finger at its last place instead. Emptying
        // lookFinger makes the next call land afresh.
        return Devices::Get().SetFinger(lookingFinger, false, *std::exchange(lookFinger, std::nullopt));
    }
    Devices::Get().SetFinger(lookingFinger, true, *lookFinger);
}

Vec2 Hands::FreeLookPoint() const {
    if (!input->touchField) throw Unmet("there is no look area");
    const SceneObject& area = input->touchField->Object();
    Ui::Get().LayOut();
    // The middle comes last, since a finger that lands there presses whatever key is under the crosshair.
    for (const Vec2& place : {Vec2(0.3f, 0.6f), Vec2(0.7f, 0.7f), Vec2(0.3f, 0.3f), Vec2(0.5f, 0.5f)}) {
        // The places are fractions of the area's box. One is free when the hit test gives the area
        // itself and not a control lying over it.
        const Vec2 point = area.Find<UiRect>()->ScreenBox().At(place);
        if (Ui::Get().HitTest(point) == &area) return point;
    }
    throw Unmet("the look area is hidden or covered");
}

void Hands::Walk(Vec2 direction) {
    if (input->mobileInput) {
        PushJoystick(direction);
    } else if (input->deviceType == ::Device::Gamepad) {
        // Needs no limit, since a direction is a unit vector or zero.
        Stick("Movement") = direction;
    } else {
        PressMovementKeys(direction);
    }
    walking = true;
}

void Hands::PressMovementKeys(Vec2 direction) const {
    // About the sine of 22.5 degrees, which splits the circle into eight equal directions. A
    // diagonal (0.71, 0.71) presses two keys, while (0.3, 0.95) presses just the one for up.
    constexpr float halfAnOctant = 0.38f;
    if (!input->ActionExist("Movement")) throw Unmet("no binding serves \"Movement\"");
    const auto& keys = input->KBControlOf("Movement")->VectorBinding;
    const std::pair<KeyMouse, bool> presses[] = {{keys.UpKey, direction.y > halfAnOctant},
                                                 {keys.DownKey, direction.y < -halfAnOctant},
                                                 {keys.RightKey, direction.x > halfAnOctant},
                                                 {keys.LeftKey, direction.x < -halfAnOctant}};
    // All directions are checked before a key changes, so a failure leaves no half-made walk
    // behind.
    for (const auto& [key, down] : presses) {
        if (key == KeyMouse::None && down) throw Unmet("no key of \"Movement\" walks that way");
    }
    for (const auto& [key, down] : presses) {
        // Keys that are not wanted are released here as well, so a new direction replaces the old
        // one and a zero direction lets go of them all.
        if (key != KeyMouse::None) Devices::Get().SetKey(key, down);
    }
}

void Hands::PushJoystick(Vec2 direction) {
    if (!input->joystick || !input->joystick->Object().IsActive()) throw Unmet("the joystick is not shown");
    Ui::Get().LayOut();
    // The finger goes to the box's centre plus a part of its half size. With a multiplier of 2 and
    // a box 200 wide, a walk to the right puts it 50 from the centre. A zero direction rests it on
    // the centre, still down.
    const UiBox box = input->joystick->Find<UiRect>()->ScreenBox();
    // At the pace of the other devices.
    walkFinger = box.Center() + direction / input->MoveSpeedMultiplier * box.Size() / 2.f;
    Devices::Get().SetFinger(walkingFinger, true, *walkFinger);
}

// Returns the pad's own stick, so callers assign to the result. An unknown action gives an empty
// name, which matches neither stick and fails.
Vec2& Hands::Stick(std::string_view action) const {
    const std::string stick = input->ActionExist(action) ? input->ControlOf(action).Control : "";
    if (stick == "LeftStick") return ThePad().leftStick;
    if (stick == "RightStick") return ThePad().rightStick;
    throw Unmet(fmt::format("no stick serves \"{}\"", action));
}

}  // namespace playtest
