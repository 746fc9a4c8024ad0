/*
 * Keeps a number within a range and shows it as a fill and a handle. Presses, drags and key nudges
 * are turned into a new value and go through SetValue, the one place here that raises onChanged.
 */
#include "engine/ui/ui_slider.h"

#include "engine/scene/type.h"

namespace engine {

void UiSlider::Describe(Type<UiSlider>& type) {
    type.Extends<UiControl>();
    type.Field("minValue", &UiSlider::minValue);
    type.Field("maxValue", &UiSlider::maxValue);
    type.Field("value", &UiSlider::value);
    type.Field("wholeNumbers", &UiSlider::wholeNumbers);
    type.Field("keyStep", &UiSlider::keyStep);
    type.Field("fill", &UiSlider::fill);
    type.Field("handle", &UiSlider::handle);
    type.Field("onChanged", &UiSlider::onChanged);
    type.Operation("SetValue", &UiSlider::SetValue);
}

void UiSlider::SetValue(float newValue) {
    // NaN differs even from itself, so it would raise onChanged at every call.
    if (std::isnan(newValue)) return;
    newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    // The new value is stored before the signal, so a listener that reads Value gets the same
    // number.
    if (std::exchange(value, newValue) != newValue) onChanged(newValue);
}

bool UiSlider::Nudge(Vec2 direction) {
    if (direction.x == 0) return false;
    const float step = (maxValue - minValue) * keyStep;
    // In a range of 0 to 4, a keyStep of 0.1 makes 0.4, which rounding would undo; rounded up to
    // 1, it moves the value.
    SetValue(value + direction.x * (wholeNumbers ? std::ceil(step) : step));
    return true;
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    OnDrag(event);
}

void UiSlider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const UiRect& track = handle ? UiRect::Of(*handle->Object().Parent()) : Rect();
    const UiBox box = track.LocalBox();
    SetValue(Lerp(minValue, maxValue, InverseLerp(box.min.x, box.max.x, track.ToLocal(event.position).x)));
}

void UiSlider::ShowValue() {
    // In a range of 0 to 10, a value of 2.5 puts the handle and the end of the fill at 0.25.
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetSpan({{0, 0}, {fraction, 1}});
    if (handle) handle->SetSpan({{fraction, 0.5f}, {fraction, 0.5f}});
}

}  // namespace engine
