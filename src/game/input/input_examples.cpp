/*
 * Polls one configured action or raw control each frame and logs its presses, and separately walks
 * a character capsule from an on-screen joystick. The logger goes through CrossPlatformInput,
 * while the walker reads Devices and the joystick directly, so bindings and suspension do not
 * affect it.
 */
#include "game/input/input_examples.h"

#include "engine/input/devices.h"
#include "engine/physics/character_capsule.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_joystick.h"
#include "game/input/cross_platform_input.h"

void CrossPlatformInputExample::Describe(Type<CrossPlatformInputExample>& type) {
    type.Field("ActionName", &CrossPlatformInputExample::ActionName);
    type.Field("keyboardKey", &CrossPlatformInputExample::keyboardKey);
    type.Field("gamepadButton", &CrossPlatformInputExample::gamepadButton);
    type.Field("pressOnce", &CrossPlatformInputExample::pressOnce);
    type.Field("useControlRaw", &CrossPlatformInputExample::useControlRaw);
    type.Field("useGamepad", &CrossPlatformInputExample::useGamepad);
}

void CrossPlatformInputExample::OnCreate() {
    input = CrossPlatformInput::Instance();
}

void CrossPlatformInputExample::OnFrame() {
    if (!input->inputsLoaded) return;
    const std::string_view manner = pressOnce ? " once" : "";
    if (useControlRaw) {
        control = useGamepad ? EnumName(gamepadButton) : EnumName(keyboardKey);
        // Passing this component as the sender gives it its own latch, so it does not use up
        // presses that others wait for.
        const bool pressed = pressOnce ? input->GetControlPressedOnce(*this, control) : input->GetControlDown(control);
        if (pressed) LogInfo("Control {} is pressed{}!", control, manner);
    } else if (!input->ActionExist(ActionName)) {
        LogInfo("Action {} does not exist!", ActionName);
    } else if (pressOnce ? input->GetActionPressedOnce(*this, ActionName) : input->GetInput<bool>(ActionName)) {
        LogInfo("Action {} is pressed{}!", ActionName, manner);
    }
}

void FPSInput::Describe(Type<FPSInput>& type) {
    type.Field("joystick", &FPSInput::joystick);
    type.Field("speed", &FPSInput::speed);
    type.Field("gravity", &FPSInput::gravity);
    type.Field("jumpSpeed", &FPSInput::jumpSpeed);
    type.Field("terminalVelocity", &FPSInput::terminalVelocity);
    type.Field("minFall", &FPSInput::minFall);
}

void FPSInput::OnStart() {
    _charController = Find<CharacterCapsule>();
    startSpeed = speed;
    _vertSpeed = minFall;
}

void FPSInput::OnFrame() {
    constexpr float gravityScale = 5;
    const Devices& devices = Devices::Get();
    if (devices.Held(Key::LeftShift)) speed = startSpeed * 2;
    if (_charController->IsGrounded()) {
        // On the ground the speed rests at the small negative minFall instead of building up
        // gravity, so a fall from a ledge starts gently.
        _vertSpeed = devices.WentDown(Key::Space) ? jumpSpeed : minFall;
    } else {
        // Speeds are negative when falling, so max is what limits the fall. With the defaults,
        // gravity takes off 49 per second: a jump at 15 is down to 10.1 after 0.1 s, and never
        // passes -10.
        _vertSpeed = std::max(_vertSpeed + gravity * gravityScale * FrameTime(), terminalVelocity);
    }
    const Vec2 walk = joystick->Value() * speed;
    _charController->Move(Rotation() * Vec3(walk.x, _vertSpeed, walk.y) * FrameTime());
}
