#pragma once

#include <string>

#include "engine/input/key.h"
#include "game/prelude.h"

/// A keyboard key or a mouse button.
using KeyMouse = engine::Key;

/// The sticks stand both for their deflection and for their press. Binding files hold these names.
enum class CrossGamepadControl {
    LeftTrigger,
    LeftShoulder,
    Select,
    DpadUp,
    DpadRight,
    DpadDown,
    DpadLeft,
    LeftStick,
    RightTrigger,
    RightShoulder,
    Start,
    FaceUp,
    FaceRight,
    FaceDown,
    FaceLeft,
    RightStick,
    PS4TouchpadButton,
};

namespace Vantor::CrossPlatform::Input {

/// With the on-screen controls the service reports `Keyboard`.
enum class Device { Null, Keyboard, Gamepad, Mobile };
enum class Platform { None, PC, PS4, XboxOne, Android };
enum class ControlDevice { Keyboard, Mouse, Gamepad, Mobile };

/// A binding as the interface shows it.
struct CrossPlatformControl {
    ControlDevice DeviceType = ControlDevice::Keyboard;
    std::string Control;  ///< The name of a `KeyMouse` or `CrossGamepadControl`; empty for none.

    static void Describe(Type<CrossPlatformControl>& type);
};

}  // namespace Vantor::CrossPlatform::Input
