/*
 * Sets which of the four item buttons are visible after each frame, from the options of the
 * inventory's selected slot. It keeps no state of its own, so a change of selection or input shows
 * up without any notification.
 */
#include "game/inventory/inventory_touch_actions.h"

#include "engine/scene/type.h"
#include "game/input/cross_platform_input.h"
#include "game/inventory/inventory.h"

void InventoryTouchActions::Describe(Type<InventoryTouchActions>& type) {
    type.Field("combine", &InventoryTouchActions::combine);
    type.Field("examine", &InventoryTouchActions::examine);
    type.Field("drop", &InventoryTouchActions::drop);
    type.Field("store", &InventoryTouchActions::store);
}

void InventoryTouchActions::OnAfterFrame() {
    const Inventory& inventory = *Inventory::Instance();
    // Without mobile input the slot is not looked at, and a default `ItemOptions` decides instead.
    const ItemOptions options =
        inventory.input->mobileInput ? inventory.OptionsFor(inventory.selectedSlotID) : ItemOptions{};
    combine->SetActive(options.combine);
    examine->SetActive(options.examine);
    drop->SetActive(options.drop);
    store->SetActive(options.store);
}
