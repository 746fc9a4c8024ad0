#pragma once

#include "game/input/controls.h"
#include "game/prelude.h"

/// The data asset of default bindings: one list for keyboard and mouse, and named presets for pads.
struct CrossPlatformControlScheme {
    enum class SchemeType { Keyboard, Gamepad, Mobile };
    enum class OutputButtonType { Bool, Vector2 };

    struct OneButtonBinding {
        KeyMouse KeyMouseKey = KeyMouse::None;

        static void Describe(Type<OneButtonBinding>& type);
    };

    struct Vector2Binding {
        using Direction = KeyMouse Vector2Binding::*;

        KeyMouse UpKey = KeyMouse::None;
        KeyMouse DownKey = KeyMouse::None;
        KeyMouse LeftKey = KeyMouse::None;
        KeyMouse RightKey = KeyMouse::None;

        static void Describe(Type<Vector2Binding>& type);
        bool operator==(const Vector2Binding&) const = default;

        bool Equals(KeyMouse key) const { return key == UpKey || key == DownKey || key == LeftKey || key == RightKey; }
        /// Only the first that matches; returns whether there was one.
        bool Replace(KeyMouse oldKey, KeyMouse newKey);
    };

    struct KeyboardControl {
        std::string ActionName;
        OutputButtonType Output = OutputButtonType::Bool;
        OneButtonBinding ButtonBinding;
        Vector2Binding VectorBinding;

        static void Describe(Type<KeyboardControl>& type);

        /// Any of the five keys, whatever the output.
        bool Equals(KeyMouse key) const { return ButtonBinding.KeyMouseKey == key || VectorBinding.Equals(key); }
        /// In the binding that the output uses.
        void Replace(KeyMouse oldKey, KeyMouse newKey);
    };

    struct GamepadControl {
        std::string ActionName;
        OutputButtonType Output = OutputButtonType::Bool;
        CrossGamepadControl GamepadButton = CrossGamepadControl::LeftTrigger;
        float ScaleFactor = 0;  ///< Of a stick; 0 leaves it as it is.

        static void Describe(Type<GamepadControl>& type);
    };

    using ReorderableGamepadControls = std::vector<GamepadControl>;

    struct NestedGamepadControls {
        std::string schemeName;
        ReorderableGamepadControls gamepadControls;

        static void Describe(Type<NestedGamepadControls>& type);
    };

    SchemeType schemeType = SchemeType::Keyboard;
    std::vector<KeyboardControl> keyboardScheme;
    std::vector<NestedGamepadControls> gamepadScheme;
    int activeGamepadScheme = 0;

    static void Describe(Type<CrossPlatformControlScheme>& type);

    /// Null for an index outside the list.
    const NestedGamepadControls* Preset(int index) const;
};
