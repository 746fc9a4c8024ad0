#pragma once

#include "game/prelude.h"

/// What the Cancel and Apply actions do while a panel of the menu is open.
class TabPanelEvents : public Component {
public:
    Event OnCancel, OnApply;

    static void Describe(Type<TabPanelEvents>& type);

    void Cancel() { OnCancel(); }
    void Apply() { OnApply(); }
};
