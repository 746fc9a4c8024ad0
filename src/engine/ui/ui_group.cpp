/*
 * Closes a dismissable popup on a press outside its rectangle, and hands the selection on:
 * enabling remembers it, disabling asks for it back.
 */
#include "engine/ui/ui_group.h"

#include "engine/scene/type.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui.h"

namespace engine {

void UiGroup::Describe(Type<UiGroup>& type) {
    type.Field("alpha", &UiGroup::alpha);
    type.Field("interactable", &UiGroup::interactable);
    type.Field("catchesPointer", &UiGroup::catchesPointer);
}

void UiPopup::Describe(Type<UiPopup>& type) {
    type.Field("dismissable", &UiPopup::dismissable);
}

void UiPopup::OnPointerDown(const PointerEvent& event) {
    if (dismissable && !Rect().Contains(event.position)) Object().SetActive(false);
}

void UiPopup::OnEnable() {
    selectedBefore = Ui::Get().Selected();
    Ui::Get().popups.push_back(this);
}

void UiPopup::OnDisable() {
    Ui& ui = Ui::Get();
    std::erase(ui.popups, this);
    // A selection that has moved outside this object stays; only an empty one, or one inside the
    // closing popup, is replaced.
    if (!ui.Selected() || IsInside(ui.Selected(), Object())) ui.selectNext = selectedBefore;
}

}  // namespace engine
