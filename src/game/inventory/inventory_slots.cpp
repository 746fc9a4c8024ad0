/*
 * Creates the inventory's slots, puts items into them, takes units out and swaps stacks between
 * them. An item is held in two places at once, the `itemData` of its slot and `ItemsCache`, and
 * `FillSlot` and `EmptySlot` change both together. Removals by item or by slot come down to
 * `RemoveUnits`, which empties a slot when nothing would be left in it. Trades go through `Fits`
 * first and `CarryOut` afterwards, since `CarryOut` does not check for room itself.
 */
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_manager.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/item_exchange.h"

void Inventory::ExpandSlots(int SlotsAmount) {
    for (int i = 0; i < SlotsAmount; ++i) AddSlot();
}

// The new slot's id is its index in `Slots`, so slots are only appended here and `slotAmount` ends
// up equal to the size of the list.
void Inventory::AddSlot() {
    const int slotID = static_cast<int>(Slots.size());
    SceneObject& object = Instantiate(inventorySlot, {.parent = SlotsContent});
    object.name = fmt::format("Slot{}", slotID);
    UiRect::Of(object).size = sizeDelta;

    const Ref<InventorySlot> slot = object.Find<InventorySlot>();
    slot->inventory = this;
    slot->slotID = slotID;
    Slots.push_back(slot);
    // With 4 slots in a row, slot 6 lands in row 6 / 4 = 1 and column 6 % 4 = 2, both counted from
    // 0.
    SlotsGrid.push_back({.row = slotID / slotsInRow, .column = slotID % slotsInRow, .slotID = slotID});
    slotAmount = slotID + 1;
}

// Joins the stack that already holds the item if it can be stacked there, and otherwise takes the
// first free slot. The result is the string from the automatic shortcut. It is empty when no slot
// was found, when the units joined a stack and when no shortcut was asked for.
std::string Inventory::AddItem(int itemID, int amount, const std::optional<CustomItemData>& customData,
                               bool autoShortcut) {
    const int slotID = CheckItemInventoryStack(itemID) ? GetItemSlotID(itemID) : FirstFreeSlot();
    return slotID < 0 ? "" : AddItemToSlot(slotID, itemID, amount, customData, autoShortcut);
}

std::string Inventory::AddItemToSlot(int slotID, int itemID, int amount,
                                     const std::optional<CustomItemData>& customData, bool autoShortcut) {
    const std::optional<Item> item = RequireItem(itemID);
    if (!item) return {};
    if (item->isStackable && HasSlotItem(slotID, itemID)) {
        // Joining a stack changes only its amount: the stack keeps its own custom data, and the
        // data passed in is not used.
        GetSlotItemData(slotID)->itemAmount += amount;
        return {};
    }
    // Reached with a slot that does not exist or that is taken by something the item cannot join.
    // Nothing is changed in that case.
    if (!GetSlot(slotID) || HasSlotItem(slotID)) {
        LogError("[Inventory] There is no free slot {} for {}!", slotID, item->Title);
        return {};
    }
    FillSlot(*GetSlot(slotID), *item, amount, customData.value_or(CustomItemData()));
    return autoShortcut ? AutoBindShortcut(slotID, itemID) : "";
}

void Inventory::FillSlot(InventorySlot& slot, const Item& item, int amount, const CustomItemData& customData) {
    SceneObject& object = Instantiate(inventoryItem, {.parent = slot.Object()});
    object.name = item.Title;

    const Ref<InventoryItemData> stack = object.Find<InventoryItemData>();
    stack->inventory = this;
    stack->item = item;
    stack->itemAmount = amount;
    stack->customData = customData;
    slot.Hold(stack);
    // The cache is what `SetItemAmount` and `Fits` walk through, so a stack missing from it would
    // not be counted as taking up a slot.
    ItemsCache.push_back(stack);
}

// Sets the amount of every stack of that item, not the total: two stacks set to 5 hold 10
// together.
void Inventory::SetItemAmount(int ID, int Amount) {
    for (const Ref<InventoryItemData> stack : ItemsCache) {
        if (stack->item.ID == ID) stack->itemAmount = Amount;
    }
}

void Inventory::RemoveItem(int ID, bool all, bool lastItem) {
    RemoveSlotItem(GetItemSlotID(ID, lastItem), all);
}

void Inventory::RemoveItemAmount(int ID, int Amount) {
    RemoveUnits(GetItemSlotID(ID), Amount);
}

void Inventory::RemoveSlotItem(int slotID, bool all) {
    if (const Ref<InventoryItemData> stack = GetSlotItemData(slotID)) {
        // A stack on its last unit passes its whole amount, so that `RemoveUnits` empties the slot
        // even when that amount is 0. With 3 units and `all` unset, 1 is passed and 2 remain.
        RemoveUnits(slotID, all || stack->IsLastUnit() ? stack->itemAmount : 1);
    }
}

void Inventory::RemoveUnits(int slotID, int units) {
    const Ref<InventoryItemData> stack = GetSlotItemData(slotID);
    if (!stack) return;
    // Asking for exactly what is there, or for more, empties the slot, so the amount never drops
    // below zero here.
    if (units < stack->itemAmount) {
        stack->itemAmount -= units;
    } else {
        EmptySlot(*GetSlot(slotID));
    }
}

// The slot must hold an item, which `RemoveUnits` checks before it calls this.
void Inventory::EmptySlot(InventorySlot& slot) {
    slot.itemData->CancelDrag();
    // The slot lets go of the stack first, while the local reference keeps it at hand for the
    // steps below. Those steps then already see the slot as empty.
    const Ref<InventoryItemData> stack = std::exchange(slot.itemData, nullptr);
    std::erase(ItemsCache, stack);
    UnbindSlot(slot.slotID);
    stack->Object().SetActive(false);
    stack->Object().Destroy();
    ResetInventory();
}

bool Inventory::CanExchange(int spentID, int gainedID) const {
    return Fits({.spentSlots = {GetItemSlotID(spentID)}, .gains = {{.itemID = gainedID}}});
}

// Works out how many slots would be occupied after the exchange without touching the inventory.
// With 10 full slots, spending the last unit of one and gaining an unstackable item gives 9 + 1 =
// 10, which fits. If the spent stack had 2 units, its slot would stay occupied and 10 + 1 = 11
// would not fit.
bool Inventory::Fits(const ItemExchange& exchange) const {
    std::vector<int> itemsAfter;  // One id for each occupied slot.
    for (const Ref<InventoryItemData> stack : ItemsCache) {
        const bool emptied = stack->IsLastUnit() && std::ranges::count(exchange.spentSlots, stack->slotID) > 0;
        if (!emptied) itemsAfter.push_back(stack->item.ID);
    }
    for (const ItemExchange::Gain& gain : exchange.gains) {
        const std::optional<Item> item = RequireItem(gain.itemID);
        if (!item) return false;
        // A stackable gain needs a slot only when no remaining stack has its id. Since the id is
        // then added to the list, a second gain of the same item needs no further slot.
        if (!item->isStackable || std::ranges::count(itemsAfter, item->ID) == 0) itemsAfter.push_back(item->ID);
    }
    return itemsAfter.size() <= Slots.size();
}

void Inventory::CarryOut(const ItemExchange& exchange) {
    // Units are spent before anything is gained, because `Fits` counted the slots that this frees
    // as available.
    for (const int slotID : exchange.spentSlots) RemoveSlotItem(slotID);
    for (const auto& [itemID, customData, preferredSlot] : exchange.gains) {
        // A stackable gain placed in its preferred slot does not join an existing stack, so it may
        // take a slot that `Fits` did not count. No later gain goes short of it only because such
        // a gain comes last.
        if (GetSlot(preferredSlot) && !HasSlotItem(preferredSlot)) {
            AddItemToSlot(preferredSlot, itemID, 1, customData);
        } else {
            AddItem(itemID, 1, customData);
        }
    }
}

void Inventory::WarnOfNoSpace() {
    constexpr bool withWarningIcon = true;
    const std::string text = Translate("No Inventory Space!", "No Inventory Space!");
    gameManager->AddSingleMessage(text, "inv_space", withWarningIcon);
    EchoInPanel(text);
}

// Moves a stack to another slot, and whatever lies there goes back to the slot the stack came
// from.
void Inventory::PutItem(Ref<InventoryItemData> stack, int slotID) {
    const Ref<InventorySlot> target = GetSlot(slotID);
    // A stack that its slot no longer holds, for example one used up in the meantime, is turned
    // away before anything moves.
    if (!target || GetSlotItemData(stack->slotID) != stack) return;
    const Ref<InventorySlot> source = GetSlot(stack->slotID);
    // The target's item has to move first, since `target->Hold(stack)` would replace it. When the
    // target is empty, this leaves the source empty.
    source->Hold(target->itemData);
    target->Hold(stack);
    // Shortcuts belong to the stack and not to the slot, so both stacks that may have moved get
    // theirs pointed at the new slot.
    for (const Ref<InventorySlot> slot : {source, target}) {
        if (slot->itemData) UpdateShortcut(slot->itemData->shortcut, slot->slotID);
    }
    if (stack->isMoving) {
        source->isSelectable = source->isSelected = false;
        target->isSelectable = target->isSelected = true;
    }
    selectedSlotID = slotID;
}
