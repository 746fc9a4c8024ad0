/*
 * Turns the position of one pointer into a deflection from the rectangle's centre, holding that
 * pointer's id from press to release so that others are ignored.
 */
#include "engine/ui/ui_joystick.h"

#include "engine/scene/type.h"

namespace engine {

void UiJoystick::Describe(Type<UiJoystick>& type) {
    type.Field("handle", &UiJoystick::handle);
    type.Field("deadZone", &UiJoystick::deadZone);
    type.Operation("Value", &UiJoystick::Value);
}

void UiJoystick::OnPointerDown(const PointerEvent& event) {
    if (!pointer) pointer = event.pointer;
    OnDrag(event);
}

void UiJoystick::OnPointerUp(const PointerEvent& event) {
    if (pointer == event.pointer) LetGo();
}

void UiJoystick::OnDrag(const PointerEvent& event) {
    const UiBox box = Rect().LocalBox();
    if (pointer != event.pointer || box.IsEmpty()) return;
    const Vec2 deflection = (Rect().ToLocal(event.position) - box.Center()) / (box.Size() / 2.f);
    // Dividing by at least 1 leaves inner points alone: (0.3, 0.4) stays, while (3, 4) becomes
    // (0.6, 0.8).
    Push(deflection / std::max(Length(deflection), 1.f));
}

void UiJoystick::Push(Vec2 deflection) {
    // The dead zone silences only the value; the handle still follows the pointer.
    value = Length(deflection) > deadZone ? deflection : Vec2();
    if (handle) handle->offset = deflection * Rect().Size() / 2.f;
}

void UiJoystick::LetGo() {
    pointer.reset();
    value = {};
    if (handle) handle->offset = {};
}

}  // namespace engine
