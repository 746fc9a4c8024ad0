/*
 * Connects menu widgets to the localization by index: one shows the current language at the start,
 * the other sets the language chosen.
 */
#include "game/menu/language_widgets.h"

#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_dropdown.h"

void SetDropdownLanguage::OnStart() {
    Find<UiDropdown>()->SetValue(Localization::Get().CurrentIndex());
}

void SetLanguage::Describe(Type<SetLanguage>& type) {
    type.Operation("SetCurrentLanguage", &SetLanguage::SetCurrentLanguage);
}

void SetLanguage::SetCurrentLanguage(int index) {
    Localization::Get().SetLanguage(index);
}
