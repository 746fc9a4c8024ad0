/*
 * Keeps a preset dropdown and its linked dropdowns in step, in both directions. Both directions
 * share the syncing flag, so a change made by one handler is ignored by the other.
 */
#include "game/menu/dropdown_link.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_dropdown.h"

void DropdownLink::Describe(Type<DropdownLink>& type) {
    type.Field("dropdown", &DropdownLink::dropdown);
    type.Field("linkedDropdowns", &DropdownLink::linkedDropdowns);
    type.Field("differentValue", &DropdownLink::differentValue);
    type.Operation("Refresh", &DropdownLink::Refresh);
}

void DropdownLink::OnCreate() {
    dropdown->onChanged.Subscribe(*this, &DropdownLink::OnPresetChanged);
    for (const Ref<UiDropdown> linked : linkedDropdowns) {
        linked->onChanged.Subscribe(*this, [this](int) { ShowPreset(differentValue); });
    }
}

// Linked values 2, 2, 2 show preset 2, while 2, 1, 2 show differentValue. The empty check must
// come first, as front() needs an element.
void DropdownLink::Refresh() {
    if (linkedDropdowns.empty()) return;
    const int first = linkedDropdowns.front()->Value();
    const bool agreed =
        std::ranges::all_of(linkedDropdowns, [first](Ref<UiDropdown> linked) { return linked->Value() == first; });
    ShowPreset(agreed ? first : differentValue);
}

void DropdownLink::OnPresetChanged(int preset) {
    // Without this guard, setting a linked dropdown could call ShowPreset and replace the preset
    // just chosen.
    if (std::exchange(syncing, true)) return;
    for (const Ref<UiDropdown> linked : linkedDropdowns) linked->SetValue(preset);
    syncing = false;
}

void DropdownLink::ShowPreset(int preset) {
    if (std::exchange(syncing, true)) return;
    dropdown->SetValue(preset);
    syncing = false;
}
