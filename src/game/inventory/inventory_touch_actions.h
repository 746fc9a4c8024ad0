#pragma once

#include "game/prelude.h"

/// Stands in for the context menu with the on-screen controls: it shows the buttons that apply to the selected item.
class InventoryTouchActions : public Component {
public:
    Ref<SceneObject> combine, examine, drop, store;

    static void Describe(Type<InventoryTouchActions>& type);

private:
    void OnAfterFrame() override;
};
