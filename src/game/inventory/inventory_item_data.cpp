/*
 * Draws the icon of a stack each frame and lets the pointer drag it out of its slot and back.
 * OnBeginDrag lifts the icon out, OnDrag moves it, and CancelDrag undoes the lifting, whether
 * called from OnEndDrag or from outside. The slot named by slotID supplies the disabled and
 * selectable states, so slotID must be valid whenever a frame ends.
 */
#include "game/inventory/inventory_item_data.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/input/control_sprites.h"
#include "game/input/cross_platform_input.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"

void InventoryItemData::Describe(Type<InventoryItemData>& type) {
    type.Field("Icon", &InventoryItemData::Icon);
    type.Field("ShortcutImg", &InventoryItemData::ShortcutImg);
    type.State("item", &InventoryItemData::item);
    type.State("itemID", [](const InventoryItemData& self) { return self.item.ID; });
    type.State("itemTitle", [](const InventoryItemData& self) { return self.item.Title; });
    type.State("customData", &InventoryItemData::customData);
    type.State("slotID", &InventoryItemData::slotID);
    type.State("itemAmount", &InventoryItemData::itemAmount);
    type.State("shortcut", &InventoryItemData::shortcut);
    type.State("isMoving", &InventoryItemData::isMoving);
    type.State("isDisabled", &InventoryItemData::IsDisabled);
}

bool InventoryItemData::IsDisabled() const {
    return inventory->GetSlot(slotID)->isItemSelect;
}

void InventoryItemData::OnAfterFrame() {
    Icon->sprite = item.itemSprite;
    Icon->color = inventory->GetSlot(slotID)->isSelectable ? colors::white : inventory->itemDisabled;

    const CrossPlatformInput& input = *inventory->input;
    // The control's picture is hidden during a drag and when nothing is bound. The sprite is then
    // null, which also switches the image off below.
    const bool bound = !shortcut.empty() && !itemDrag && input.crossPlatformSprites;
    ShortcutImg->sprite = bound ? input.crossPlatformSprites->GetSprite(shortcut, input.GetCurrentPlatform()) : nullptr;
    ShortcutImg->SetEnabled(static_cast<bool>(ShortcutImg->sprite));
}

void InventoryItemData::OnBeginDrag(const PointerEvent& event) {
    // A refused drag leaves itemDrag false, so the later drag events for this icon do nothing.
    if (IsDisabled() || inventory->isDragging) return;
    inventory->ResetInventory();
    itemDrag = inventory->isDragging = true;
    // Measured from where the press began, so the icon does not jump to the pointer. An icon at
    // (100, 100) pressed at (90, 95) gives (10, 5), and a pointer at (200, 200) then puts it at
    // (210, 205).
    offset = Vec2(Position()) - event.pressPosition;
    // In front of the whole panel, and no obstacle to finding the slot under the pointer.
    Object().SetParent(Duskard_GameManager::Instance()->TabButtonPanel);
    Icon->catchesPointer = false;
}

void InventoryItemData::OnDrag(const PointerEvent& event) {
    if (itemDrag) Object().SetPosition(Vec3(event.position + offset, 0));
}

void InventoryItemData::OnEndDrag(const PointerEvent&) {
    if (!itemDrag) return;
    CancelDrag();
    inventory->ResetInventory();
}

void InventoryItemData::CancelDrag() {
    if (!itemDrag) return;
    itemDrag = inventory->isDragging = false;
    Icon->catchesPointer = true;
    // The icon goes to whichever slot slotID names at this moment.
    inventory->GetSlot(slotID)->Hold(this);
}
