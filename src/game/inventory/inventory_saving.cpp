/*
 * Writes the slots, shortcuts and fixed container contents to JSON and reads them back. Restoring
 * runs in a fixed order: slots are resized, then stacks placed, then shortcuts bound, since each
 * step is checked against the one before. A bad entry is skipped on its own and the rest still
 * load.
 */
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"
#include "game/save/saved_block.h"

namespace {

/// Not `maxSlots`, since the level that wrote the file may have allowed more than this one.
constexpr int largestSlotCount = 256;
// Text that stands in for a stack, so that an empty slot still has an entry.
constexpr std::string_view emptySlot = "null";
constexpr std::string_view shortcutPrefix = "shortcut_";

// Slot 3 becomes "inv_slot_3". RestoreSlot rebuilds the key to check it, so saving and loading
// must share this format.
std::string SlotKey(int slotID) {
    return fmt::format("inv_slot_{}", slotID);
}

void SaveStack(const InventoryItemData& stack, Json& block) {
    block = Json::Object();
    block.Set("slotID", stack.slotID);
    block.Set("itemID", stack.item.ID);
    block.Set("itemAmount", stack.itemAmount);
    WriteJson(stack.customData, block.Set("itemData", Json()));
}

}  // namespace

void Inventory::SaveState(Json& block) const {
    block = Json::Object();
    block.Set("inv_slots_count", Slots.size());
    Json& slots = block.Set("slotsData", Json::Object());
    for (const Ref<InventorySlot> slot : Slots) {
        Json& entry = slots.Set(SlotKey(slot->slotID), Json());
        if (slot->itemData) {
            SaveStack(*slot->itemData, entry);
        } else {
            entry = emptySlot;
        }
    }
    // Shortcuts and fixed contents are written only when there are some.
    if (!Shortcuts.empty()) {
        Json& shortcuts = block.Set("shortcutsData", Json::Object());
        for (const auto& [item, slot, control] : Shortcuts) {
            Json& shortcut = shortcuts.Set(fmt::format("{}{}", shortcutPrefix, slot), Json::Object());
            shortcut.Set("itemID", item.ID);
            shortcut.Set("shortcutKey", control);
        }
    }
    if (!FixedContainerData.empty()) SaveContents(FixedContainerData, block.Set("fixedContainerData", Json()));
}

void Inventory::RestoreState(const SavedBlock& block, bool replace) {
    if (!inventoryDatabase) return;
    // Comes first because RestoreSlot accepts slot IDs only up to slotAmount - 1. A saved count of
    // 12 with 8 slots present asks for 4 more; a missing count is taken as 0.
    ExpandSlots(block.GetInRange("inv_slots_count", 0, largestSlotCount).value_or(0) - slotAmount);

    while (replace && AnyInventroy()) RemoveSlotItem(GetSlotWitItem(), /*all=*/true);
    const SavedBlock slots = block["slotsData"];
    for (const Json::Member& slot : slots.Members()) {
        if (slot.value.AsText() != emptySlot) RestoreSlot(slots, slot);
    }
    const SavedBlock shortcuts = block["shortcutsData"];
    // Must follow the stacks, since a shortcut is accepted only if its slot already holds the
    // item.
    for (const Json::Member& shortcut : shortcuts.Members()) RestoreShortcut(shortcuts, shortcut);

    // Appends, so contents already in FixedContainerData remain even when replace is set.
    std::ranges::move(LoadContents(block["fixedContainerData"], *this), std::back_inserter(FixedContainerData));
}

// Checks the slot, item and amount before touching the inventory, so a rejected entry leaves the
// slot's present stack in place.
void Inventory::RestoreSlot(const SavedBlock& slots, const Json::Member& slot) {
    const std::string& key = slot.key;
    const SavedBlock stack = slots[slot];
    const std::optional<int> slotID = stack.GetInRange("slotID", 0, slotAmount - 1);
    const std::optional<int> itemID = stack.GetInRange("itemID", 0, static_cast<int>(AllItems.size()) - 1);
    if (!slotID || !itemID) return;
    // The slot ID is stored both in the key and in the entry, and the two must agree.
    if (key != SlotKey(*slotID)) return stack.Reject("slotID", "it is another slot's");
    const std::optional<int> amount = LoadAmount(stack, "itemAmount", AllItems[*itemID]);
    if (!amount) return;

    // The level may have put a starting item there.
    RemoveSlotItem(*slotID, /*all=*/true);
    AddItemToSlot(*slotID, *itemID, *amount, stack.Get<CustomItemData>("itemData"));
}

void Inventory::RestoreShortcut(const SavedBlock& shortcuts, const Json::Member& shortcut) {
    const std::string& key = shortcut.key;
    const SavedBlock binding = shortcuts[shortcut];
    // "shortcut_3" gives slot 3. A wrong prefix or a bad number gives -1, which holds no item and
    // is rejected below.
    const int slotID =
        key.starts_with(shortcutPrefix) ? ParseNumber<int>(key.substr(shortcutPrefix.size())).value_or(-1) : -1;
    const int itemID = binding.Get<int>("itemID").value_or(-1);
    const std::string control = binding.Get<std::string>("shortcutKey").value_or("");
    if (!HasSlotItem(slotID, itemID) || control.empty())
        return shortcuts.Reject(key, "it binds no key to a carried item");
    // Uses the same path as a binding made in play, so a repeated slot or control updates the
    // earlier binding instead of adding a second.
    ShortcutBind(itemID, slotID, control);
}
