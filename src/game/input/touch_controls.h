#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/prelude.h"

/// An on-screen button.
class ButtonState : public Component, public PressListener {
public:
    bool buttonPressed = false;
    Ref<UiImage> buttonImage;

    static void Describe(Type<ButtonState>& type);

    void OnPointerDown(const PointerEvent&) override { buttonPressed = true; }
    void OnPointerUp(const PointerEvent&) override { buttonPressed = false; }

private:
    /// A hidden button never hears the finger lift.
    void OnDisable() override { buttonPressed = false; }
};

/// The area of the screen in which a finger turns the view. It follows the finger that pressed last.
class FixedTouchField : public Component, public PressListener {
public:
    Vec2 TouchDist;  ///< Pixels moved over the last frame.
    Vec2 PointerOld;
    int PointerId = 0;
    bool Pressed = false;

    static void Describe(Type<FixedTouchField>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void Release();
};
