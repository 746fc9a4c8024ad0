#pragma once

#include "game/prelude.h"

namespace engine {
class UiDropdown;
}

/// A dropdown of presets that sets several others, and says so when the player sets one of those apart.
class DropdownLink : public Component {
public:
    Ref<UiDropdown> dropdown;
    std::vector<Ref<UiDropdown>> linkedDropdowns;
    int differentValue = 0;  ///< The preset that stands for none.

    static void Describe(Type<DropdownLink>& type);

    /// Shows the preset that the linked dropdowns agree on, and leaves them as they are.
    void Refresh();

private:
    void OnCreate() override;
    void OnPresetChanged(int preset);
    void ShowPreset(int preset);

    bool syncing = false;  ///< The change being heard of is this link's own doing.
};
