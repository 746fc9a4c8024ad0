/*
 * Registers the button and the toggle as types with their fields, and carries out the toggle's
 * change of value.
 */
#include "engine/ui/ui_button.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

void UiButton::Describe(Type<UiButton>& type) {
    type.Extends<UiControl>();
    type.Field("onClick", &UiButton::onClick);
}

void UiToggle::Describe(Type<UiToggle>& type) {
    type.Extends<UiControl>();
    type.Field("isOn", &UiToggle::isOn);
    type.Field("mark", &UiToggle::mark);
    type.Field("onChanged", &UiToggle::onChanged);
    type.Operation("SetOn", &UiToggle::SetOn);
}

void UiToggle::SetOn(bool on) {
    // Stored before the signal is raised, so a receiver that asks IsOn gets the new value.
    if (std::exchange(isOn, on) != on) onChanged(on);
}

void UiToggle::ShowValue() {
    if (mark) mark->SetEnabled(isOn);
}

}  // namespace engine
