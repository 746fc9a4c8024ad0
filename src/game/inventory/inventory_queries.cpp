/*
 * Answers questions about slots and the stacks in them without changing anything. Most lookups
 * rest on GetSlot, which turns a bad ID into null, so callers can pass the -1 of a failed search
 * straight on.
 */
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"

Ref<InventorySlot> Inventory::GetSlot(int slotID) const {
    // Slots is indexed by slot ID, so each slot's slotID must equal its position.
    return slotID >= 0 && slotID < std::ssize(Slots) ? Slots[slotID] : nullptr;
}

Ref<InventoryItemData> Inventory::GetSlotItemData(int slotID) const {
    const Ref<InventorySlot> slot = GetSlot(slotID);
    return slot ? slot->itemData : nullptr;
}

std::optional<Item> Inventory::GetSlotItem(int slotID) const {
    if (const Ref<InventoryItemData> stack = GetSlotItemData(slotID)) return stack->item;
    return std::nullopt;
}

bool Inventory::HasSlotItem(int slotID, int itemID) const {
    const Ref<InventoryItemData> stack = GetSlotItemData(slotID);
    // An empty slot matches no item ID, not even -1.
    return stack && stack->item.ID == itemID;
}

int Inventory::GetItemSlotID(int itemID, bool reverse) const {
    const int count = static_cast<int>(Slots.size());
    for (int i = 0; i < count; ++i) {
        // In reverse with 10 slots, i = 0 looks at slot 9 first.
        const int slotID = reverse ? count - 1 - i : i;
        if (HasSlotItem(slotID, itemID)) return slotID;
    }
    return -1;
}

Ref<InventoryItemData> Inventory::GetItemData(int itemID, int slotID) const {
    // -1 asks for the first slot with the item. If there is none it stays -1 and the result is
    // null; an explicit slot must hold that very item.
    if (slotID == -1) slotID = GetItemSlotID(itemID);
    return HasSlotItem(slotID, itemID) ? GetSlotItemData(slotID) : nullptr;
}

// Reads the single stack that GetItemData finds, without adding up further stacks. -1 means that
// the item is not carried.
int Inventory::GetItemAmount(int itemID) const {
    const Ref<InventoryItemData> stack = GetItemData(itemID);
    return stack ? stack->itemAmount : -1;
}

bool Inventory::CheckItemInventoryStack(int ID) const {
    const Ref<InventoryItemData> stack = GetItemData(ID);
    return stack && stack->item.isStackable;
}

bool Inventory::CheckSWIDInventory(int SwitcherID) const {
    return std::ranges::any_of(
        ItemsCache, [SwitcherID](Ref<InventoryItemData> stack) { return stack->item.useSwitcherID == SwitcherID; });
}

int Inventory::FirstFreeSlot() const {
    const auto found = std::ranges::find_if(Slots, [](Ref<InventorySlot> slot) { return !slot->itemData; });
    return found == Slots.end() ? -1 : (*found)->slotID;
}

int Inventory::GetSlotWitItem() const {
    const auto found =
        std::ranges::find_if(Slots, [this](Ref<InventorySlot> slot) { return HasSlotItem(slot->slotID); });
    return found == Slots.end() ? -1 : (*found)->slotID;
}
