/*
 * Decides which actions a stack offers, shows them as a menu beside its slot and tracks the
 * selected entry. ShowContext is the full path: it gets the options, opens the menu, selects the
 * first entry and changes the state of the slots. InventoryContexts, selectedContex and
 * isContexVisible describe the open menu and are reset together.
 */
#include "engine/ui/ui_rect.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_contex.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"

ItemOptions Inventory::OptionsFor(int slotID) const {
    const Ref<InventoryItemData> stack = GetSlotItemData(slotID);
    if (!stack || GetSlot(slotID)->isItemSelect) return {};
    const Item& item = stack->item;
    // An item used through the switcher follows stricter rules: it can't be used while already in
    // hand, nor combined while storing, but it can still be examined then.
    const bool held = item.useItemSwitcher;
    return {
        .use = item.isUsable && stack->customData.canUse && !isStoring && !(held && IsInHands(item)),
        .combine = item.isCombinable && stack->customData.canCombine && HasCombinePartner(item) && !(held && isStoring),
        .examine = item.canInspect && (held || !isStoring),
        .drop = item.isDroppable,
        .shortcut = item.canBindShortcut && !isStoring,
        .store = isStoring,
        .remove = item.isRemovable,
    };
}

void Inventory::ShowContext(InventorySlot& slot) {
    ShowContexMenu(slot.slotID, OptionsFor(slot.slotID));
    if (!isContexVisible) return;
    InventoryContexts.front()->Select();
    SetSlotsState(false, slot);
    slot.contexVisible = true;
}

void Inventory::ShowContexMenu(int slotID, ItemOptions options) {
    // Closing first means that a slot with nothing to offer also ends the previous menu.
    HideContexMenu();
    const auto [use, combine, examine, drop, shortcut, store, remove] = options;
    if (!HasSlotItem(slotID) || !(use || combine || examine || drop || store || remove)) return;

    const std::pair<Ref<InventoryContex>, bool> entries[] = {
        {contexUse, use},           {contexCombine, combine}, {contexExamine, examine}, {contexDrop, drop},
        {contexShortcut, shortcut}, {contexStore, store},     {contexRemovable, remove}};
    for (const auto& [entry, offered] : entries) entry->Object().SetActive(offered);
    contexMenu->SetActive(true);
    PlaceContexMenu(*GetSlot(slotID));
    InventoryContexts = contexMenu->FindAllInChildren<InventoryContex>();
    isContexVisible = true;
}

void Inventory::PlaceContexMenu(const InventorySlot& slot) {
    constexpr Vec2 topLeft{0, 1}, topRight{1, 1};
    // The last slot of a row has no room on its right, so the menu's top right corner is put on
    // the slot's top left one. With 4 in a row that holds for slots 3 and 7.
    const bool opensLeft = (slot.slotID + 1) % slotsInRow == 0;
    UiRect::Of(*contexMenu).pivot = opensLeft ? topRight : topLeft;
    const Vec2 corner = UiRect::Of(slot.Object()).ScreenBox().At(opensLeft ? topLeft : topRight);
    contexMenu->SetPosition(Vec3(corner, 0));
}

void Inventory::HideContexMenu() {
    contexMenu->SetActive(false);
    InventoryContexts.clear();
    selectedContex = 0;
    isContexVisible = false;
}

void Inventory::SelectContexEntry(Ref<InventoryContex> entry) {
    // The index counts positions in InventoryContexts. An entry that is not in the list deselects
    // them all and leaves selectedContex unchanged.
    for (int index = 0; const Ref<InventoryContex> each : InventoryContexts) {
        if (each == entry) {
            each->Select();
            selectedContex = index;
        } else {
            each->Deselect();
        }
        ++index;
    }
}
