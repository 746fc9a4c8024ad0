/*
 * Describes the parts of a control scheme to the engine's type system, and holds the rules for
 * exchanging a key and for picking a gamepad preset. Each nested type describes its own fields,
 * and the scheme's description refers to the lists that hold them.
 */
#include "game/input/control_scheme.h"

#include "engine/scene/type.h"

void CrossPlatformControlScheme::OneButtonBinding::Describe(Type<OneButtonBinding>& type) {
    type.Field("KeyMouseKey", &OneButtonBinding::KeyMouseKey);
}

void CrossPlatformControlScheme::Vector2Binding::Describe(Type<Vector2Binding>& type) {
    type.Field("UpKey", &Vector2Binding::UpKey);
    type.Field("DownKey", &Vector2Binding::DownKey);
    type.Field("LeftKey", &Vector2Binding::LeftKey);
    type.Field("RightKey", &Vector2Binding::RightKey);
}

void CrossPlatformControlScheme::KeyboardControl::Describe(Type<KeyboardControl>& type) {
    type.Field("ActionName", &KeyboardControl::ActionName);
    type.Field("Output", &KeyboardControl::Output);
    // Both bindings are described for each control; Output tells which of them counts.
    type.Field("ButtonBinding", &KeyboardControl::ButtonBinding);
    type.Field("VectorBinding", &KeyboardControl::VectorBinding);
}

void CrossPlatformControlScheme::GamepadControl::Describe(Type<GamepadControl>& type) {
    type.Field("ActionName", &GamepadControl::ActionName);
    type.Field("Output", &GamepadControl::Output);
    type.Field("GamepadButton", &GamepadControl::GamepadButton);
    type.Field("ScaleFactor", &GamepadControl::ScaleFactor);
}

void CrossPlatformControlScheme::NestedGamepadControls::Describe(Type<NestedGamepadControls>& type) {
    type.Field("schemeName", &NestedGamepadControls::schemeName);
    type.Field("gamepadControls", &NestedGamepadControls::gamepadControls);
}

void CrossPlatformControlScheme::Describe(Type<CrossPlatformControlScheme>& type) {
    type.Field("schemeType", &CrossPlatformControlScheme::schemeType);
    type.Field("keyboardScheme", &CrossPlatformControlScheme::keyboardScheme);
    type.Field("gamepadScheme", &CrossPlatformControlScheme::gamepadScheme);
    type.Field("activeGamepadScheme", &CrossPlatformControlScheme::activeGamepadScheme);
}

bool CrossPlatformControlScheme::Vector2Binding::Replace(KeyMouse oldKey, KeyMouse newKey) {
    for (KeyMouse* key : {&UpKey, &DownKey, &LeftKey, &RightKey}) {
        // Only the first match is exchanged, in the order up, down, left, right. With E on both Up
        // and Left, replacing E by Q changes Up, and Left keeps E.
        if (*key != oldKey) continue;
        *key = newKey;
        return true;
    }
    return false;
}

void CrossPlatformControlScheme::KeyboardControl::Replace(KeyMouse oldKey, KeyMouse newKey) {
    // Only the binding that Output selects is touched, so an old key left in the other one stays
    // there. Without a match nothing changes.
    if (Output == OutputButtonType::Vector2) {
        VectorBinding.Replace(oldKey, newKey);
    } else if (ButtonBinding.KeyMouseKey == oldKey) {
        ButtonBinding.KeyMouseKey = newKey;
    }
}

const CrossPlatformControlScheme::NestedGamepadControls* CrossPlatformControlScheme::Preset(int index) const {
    // With three presets, 0 to 2 are valid, while -1 and 3 give null, which callers have to
    // expect. The pointer leads into gamepadScheme, so it should not be kept across a change to
    // that list.
    return index >= 0 && index < std::ssize(gamepadScheme) ? &gamepadScheme[index] : nullptr;
}
