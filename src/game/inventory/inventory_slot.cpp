/*
 * Runs one cell of the grid: it holds a stack, turns presses and drops into calls on the
 * inventory, and redraws itself after each frame. The inventory sets the state flags, and
 * OnAfterFrame turns them into sprites and colours, so changing a flag is enough to change the
 * look.
 */
#include "game/inventory/inventory_slot.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"

void InventorySlot::Describe(Type<InventorySlot>& type) {
    type.Field("SlotBackground", &InventorySlot::SlotBackground);
    type.Field("SlotFrame", &InventorySlot::SlotFrame);
    type.Field("ItemAmount", &InventorySlot::ItemAmount);
    type.State("slotID", &InventorySlot::slotID);
    type.State("itemData", &InventorySlot::itemData);
    // Looked up through the inventory each time, so it has no stored copy that could go stale.
    type.State("slotItem", [](const InventorySlot& self) { return self.inventory->GetSlotItem(self.slotID); });
    type.State("isSelectable", &InventorySlot::isSelectable);
    type.State("isSelected", &InventorySlot::isSelected);
    type.State("contexVisible", &InventorySlot::contexVisible);
    type.State("itemIsMoving", &InventorySlot::itemIsMoving);
    type.State("isCombineCandidate", &InventorySlot::isCombineCandidate);
    type.State("isItemSelect", &InventorySlot::isItemSelect);
    type.Operation("Select", &InventorySlot::Select);
}

// Null just empties the cell. The stack held before is not updated, so whoever replaces it must
// place it elsewhere.
void InventorySlot::Hold(Ref<InventoryItemData> stack) {
    itemData = stack;
    if (!stack) return;
    stack->slotID = slotID;
    SceneObject& icon = stack->Object();
    icon.SetParent(Object(), Keep::LocalPose);
    icon.SetLocalPosition({});
    icon.SetSiblingIndex(0);  // Behind the frame and the amount.
}

void InventorySlot::Select() {
    inventory->SelectSlot(slotID);
}

void InventorySlot::OnPointerDown(const PointerEvent&) {
    // This press closes the menu and selects the cell. isPointerDown is left unset, so the release
    // does not also activate it.
    if (inventory->isContexVisible) {
        inventory->ResetInventory();
        Select();
    } else {
        isPointerDown = isSelectable && itemData;
    }
}

void InventorySlot::OnPointerUp(const PointerEvent& event) {
    // The flag is cleared on every release, and one that ends a drag is not a click.
    if (!std::exchange(isPointerDown, false) || event.dragged) return;
    if (!isSelected) {
        Select();
    } else if (IsReady()) {
        inventory->ActivateSlot(slotID);
    }
}

void InventorySlot::OnDrop(const PointerEvent& event) {
    const Ref<InventoryItemData> stack = event.dragged->Find<InventoryItemData>();
    // Objects without a stack are ignored, and so is a drop while the player is picking an item.
    if (stack && stack->IsDragged() && !isItemSelect) inventory->PutItem(stack, slotID);
}

void InventorySlot::OnAfterFrame() {
    // Keeps a cell whose stack has left from staying highlighted.
    if (!itemData) isSelected = contexVisible = false;
    SlotFrame->sprite = itemData ? inventory->slotFrameItem : inventory->slotFrameEmpty;
    SlotBackground->SetEnabled(static_cast<bool>(itemData));
    SlotBackground->sprite = isSelected && !contexVisible ? inventory->slotSelected : inventory->slotWithItem;
    SlotBackground->color = isSelectable ? colors::white : inventory->slotDisabled;
    ShowAmount();
}

// A single ordinary item shows no number and two show "2". Items that count rounds show their
// amount even at 1 or 0, and a dragged stack shows none.
void InventorySlot::ShowAmount() {
    const bool shown =
        itemData && !itemData->IsDragged() && (itemData->item.CountsRounds() || itemData->itemAmount > 1);
    ItemAmount->text = shown ? std::to_string(itemData->itemAmount) : "";
}
