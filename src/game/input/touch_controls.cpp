/*
 * Turns pointer events into state that is polled: a held flag for buttons, and a per-frame drag
 * distance for the look area.
 */
#include "game/input/touch_controls.h"

#include "engine/input/devices.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

void ButtonState::Describe(Type<ButtonState>& type) {
    type.Field("buttonImage", &ButtonState::buttonImage);
    type.State("buttonPressed", &ButtonState::buttonPressed);
}

void FixedTouchField::Describe(Type<FixedTouchField>& type) {
    type.State("TouchDist", &FixedTouchField::TouchDist);
    type.State("PointerOld", &FixedTouchField::PointerOld);
    type.State("PointerId", &FixedTouchField::PointerId);
    type.State("Pressed", &FixedTouchField::Pressed);
}

void FixedTouchField::OnPointerDown(const PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointer;
    PointerOld = event.position;
}

void FixedTouchField::OnPointerUp(const PointerEvent& event) {
    // Lifting an earlier finger must not end the drag of the one that pressed last.
    if (event.pointer == PointerId) Release();
}

void FixedTouchField::Release() {
    Pressed = false;
    TouchDist = {};
}

void FixedTouchField::OnFrame() {
    const Devices& devices = Devices::Get();
    const Touch* touch = devices.FindTouch(PointerId);
    // A vanished touch ends the drag even without a pointer-up event. The mouse has no touch
    // entry, so it is exempt.
    if (!Pressed || (!touch && PointerId != PointerEvent::mouse)) return Release();
    const Vec2 position = touch ? touch->position : devices.MousePosition();
    // Stores the new position while subtracting the old: (100, 50) to (103, 48) gives (3, -2).
    TouchDist = position - std::exchange(PointerOld, position);
}
