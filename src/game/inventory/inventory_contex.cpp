/*
 * Gives a menu entry two ways to fire OnSelect: Click works just for the selected entry, while a
 * pointer press fires it regardless. Hovering changes the colour but not isSelected, so when the
 * pointer leaves, the colour goes back to what isSelected calls for.
 */
#include "game/inventory/inventory_contex.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/inventory.h"

void InventoryContex::Describe(Type<InventoryContex>& type) {
    type.Field("ContexImage", &InventoryContex::ContexImage);
    type.Field("OnSelect", &InventoryContex::OnSelect);
    type.State("isSelected", &InventoryContex::isSelected);
    type.Operation("Select", &InventoryContex::Select);
    type.Operation("Deselect", &InventoryContex::Deselect);
    type.Operation("Click", &InventoryContex::Click);
}

void InventoryContex::Click() {
    if (isSelected) OnSelect();
}

void InventoryContex::SetSelected(bool selected) {
    isSelected = selected;
    Highlight(selected);
}

void InventoryContex::Highlight(bool on) {
    const Inventory& inventory = *Inventory::Instance();
    // Both colours come from the inventory, so the entries of the menu share one pair.
    ContexImage->color = on ? inventory.SelectedContex : inventory.NormalContex;
}

void InventoryDeselect::OnPointerClick(const PointerEvent&) {
    Inventory::Instance()->ResetInventory();
}
