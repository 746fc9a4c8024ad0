/*
 * Turns directional, submit, cancel and move input into changes of the inventory's selection.
 * OnNavigateAlt routes each direction by the current state: container rows, no selection, an open
 * context menu, a stack being moved, or plain slots. The slot searches return -1 when they find
 * nothing, and SelectSlot ignores that, so a dead end leaves the selection alone. OnInventoryMove
 * starts a move, which OnSubmit and OnCancel finish through EndMove.
 */
#include "engine/localization/localization.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/inventory/container_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_contex.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"

namespace {

/// In a list, which runs down the screen.
int ListStep(Vec2 direction) {
    // Down is negative y but a higher index, hence the reversed sign.
    return direction.y < 0 ? 1 : direction.y > 0 ? -1 : 0;
}

}  // namespace

void Inventory::OnNavigateAlt(Vec2 value) {
    // A pad names its shortcuts with the buttons that it navigates by.
    if (isNavDisabled || isShortcutBind || value == Vec2()) return;
    if (isNavContainer) {
        NavigateContainer(value);
    } else if (selectedSlotID < 0) {
        NavigateFromNothing(value);
    } else if (isContexVisible) {
        NavigateContexMenu(value);
    } else if (itemToMove) {
        NavigateMovedItem(value);
    } else {
        NavigateSlots(value);
    }
}

// Straight right returns to the first filled slot. Other directions step through the rows and
// wrap: up from row 0 of 5 gives (0 - 1 + 5) % 5 = 4.
void Inventory::NavigateContainer(Vec2 direction) {
    if (direction.x > 0 && direction.y == 0) return SelectSlot(GetSlotWitItem());
    const Ref<ContainerItem> selected = SelectedContainerItem();
    if (!selected) return;
    const auto count = std::ssize(ContainterItemsCache);
    ContainterItemsCache[(RowIndex(selected) + ListStep(direction) + count) % count]->Select();
}

void Inventory::NavigateFromNothing(Vec2 direction) {
    if (!ContainterItemsCache.empty() && (direction.x < 0 || !AnyInventroy())) return EnterContainerNavigation();
    SelectSlot(GetSlotWitItem());
}

void Inventory::NavigateContexMenu(Vec2 direction) {
    const int index = selectedContex + ListStep(direction);
    // Unlike the container list, the menu does not wrap, so a step past either end is ignored.
    if (direction.x == 0 && index >= 0 && index < std::ssize(InventoryContexts))
        SelectContexEntry(InventoryContexts[index]);
}

void Inventory::NavigateMovedItem(Vec2 direction) {
    // Horizontal input wins over vertical. A sideways step changes the slot ID by one, so it runs
    // on from the end of a row to the start of the next.
    const int step = direction.x > 0 ? 1 : direction.x < 0 ? -1 : ListStep(direction) * slotsInRow;
    PutItem(itemToMove, itemToMove->slotID + step);
}

void Inventory::NavigateSlots(Vec2 direction) {
    if (direction.x > 0) return SelectSlot(NextChoice(selectedSlotID + 1, slotAmount - 1, 1));
    if (direction.x == 0) return SelectSlot(GetCloseSlot(selectedSlotID, direction.y < 0));

    const int previous = NextChoice(selectedSlotID - 1, 0, -1);
    // Moving left leaves the grid for the container only when no selectable stack lies before this
    // slot.
    if (previous < 0 && !ContainterItemsCache.empty()) return EnterContainerNavigation();
    SelectSlot(previous);
}

int Inventory::NextChoice(int first, int last, int step) const {
    // Multiplying by step lets one comparison end both directions: with step -1 and last 0, slot 0
    // gives 0 <= 0 and is tried, then -1 gives 1 <= 0 and stops.
    for (int slotID = first; slotID * step <= last * step; slotID += step) {
        if (HasSlotItem(slotID) && GetSlot(slotID)->isSelectable) return slotID;
    }
    return -1;
}

// Looks one row up or down, then for the nearest choice in that row. With 4 slots in a row, down
// from slot 1 targets 5; if only 4 and 7 are filled, the distances are 1 and 2, so 4 is chosen. A
// tie goes left.
int Inventory::GetCloseSlot(int selected, bool nextLine) const {
    const int target = selected + (nextLine ? slotsInRow : -slotsInRow);
    if (!GetSlot(target)) return -1;
    if (HasSlotItem(target)) return target;

    const int rowStart = target - SlotsGrid[target].column;
    const int left = NextChoice(target, rowStart, -1);
    const int right = NextChoice(target, rowStart + slotsInRow - 1, 1);
    // A failed side is -1, so the larger value is the side that succeeded, or -1 if neither did.
    if (left < 0 || right < 0) return std::max(left, right);
    return target - left <= right - target ? left : right;
}

// Callers must check that ContainterItemsCache has rows, since front() needs one.
void Inventory::EnterContainerNavigation() {
    ResetInventory();
    ContainterItemsCache.front()->Select();
    isNavContainer = true;
}

void Inventory::LeaveContainerNavigation() {
    if (const Ref<ContainerItem> row = SelectedContainerItem()) row->Deselect();
    isNavContainer = false;
}

void Inventory::OnInventoryMove() {
    const Ref<InventorySlot> slot = GetSlot(selectedSlotID);
    if (!slot || itemToMove || selectedScript || !slot->IsReady()) return;
    SetSlotsState(false, slot);
    itemToMove = slot->itemData;
    itemToMove->isMoving = true;
    // Makes IsReady false for every slot, so a second press cannot activate one during the move.
    for (const Ref<InventorySlot> each : Slots) each->itemIsMoving = true;
    ShowNotificationFixed(Translate("MoveItemNotice", "Move selected item where do you want."));
}

void Inventory::EndMove() {
    // Requires a move in progress, because the old itemToMove is dereferenced.
    std::exchange(itemToMove, nullptr)->isMoving = false;
    ResetSlotProperties(keepSelection);
    fader.fadeOut = true;
}

void Inventory::OnSubmit() {
    if (isNavDisabled) return;
    const Ref<InventorySlot> slot = GetSlot(selectedSlotID);
    if (const Ref<ContainerItem> row = SelectedContainerItem()) {
        TakeBackToInventory(row);
    } else if (itemToMove) {
        EndMove();
    } else if (slot && slot->IsReady()) {
        ActivateSlot(selectedSlotID);
    } else if (isContexVisible) {
        InventoryContexts[selectedContex]->Click();
    }
}

void Inventory::OnCancel() {
    if (isNavDisabled) return;
    if (!itemToMove && !isContexVisible && !isShortcutBind) return gameManager->ShowInventory(false);
    Ui::Get().Select(nullptr);
    if (itemToMove) EndMove();
    StopBinding();
    HideContexMenu();
    ResetSlotProperties();
    // The reset above cleared every slot's isSelected, so the remembered slot is marked again.
    SelectSlot(selectedSlotID);
}
