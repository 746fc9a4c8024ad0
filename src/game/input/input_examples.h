#pragma once

#include "engine/input/pad.h"
#include "game/input/controls.h"
#include "game/prelude.h"

namespace engine {
class UiJoystick;
}

/// For trying out bindings: logs when an action, or a raw control, is pressed.
class CrossPlatformInputExample : public Component {
public:
    std::string ActionName;
    KeyMouse keyboardKey = KeyMouse::Space;
    PadButton gamepadButton = PadButton::DpadUp;
    bool pressOnce = false;
    bool useControlRaw = false;
    bool useGamepad = false;

    static void Describe(Type<CrossPlatformInputExample>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<CrossPlatformInput> input;
    std::string control;
};

/// For trying out the on-screen joystick: walks its object's character with it alone.
class FPSInput : public Component {
public:
    Ref<UiJoystick> joystick;
    float speed = 6;
    float gravity = -9.8f;
    float jumpSpeed = 15;
    float terminalVelocity = -10;
    float minFall = -1.5f;

    static void Describe(Type<FPSInput>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<CharacterCapsule> _charController;
    float startSpeed = 0;
    float _vertSpeed = 0;
};
