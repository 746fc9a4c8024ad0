/*
 * Binds controls to inventory slots and uses the bound items when their controls are pressed.
 * BindShortcutItem opens a binding, ServeShortcuts then polls for a key through AwaitShortcutKey,
 * and ShortcutBind records the result. The binding lasts only while the same filled slot stays
 * selected; otherwise StopBinding ends it. Shortcuts is the shared list, and LabelShortcuts copies
 * it onto the stacks for display.
 */
#include "engine/localization/localization.h"
#include "game/input/cross_platform_input.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"

// Keeps one binding for the slot and one for the control. If slot 2 has "1" and slot 5 has "2",
// binding slot 2 to "2" swaps them, so slot 5 gets "1". If slot 2 had none, it takes over the
// binding of slot 5, which is left without one.
void Inventory::ShortcutBind(int itemID, int slotID, const std::string& control) {
    const std::optional<Item> item = RequireItem(itemID);
    if (!item || !HasSlotItem(slotID)) return;

    const auto ofSlot = std::ranges::find(Shortcuts, slotID, &ShortcutModel::slot);
    const auto ofControl = std::ranges::find(Shortcuts, control, &ShortcutModel::shortcut);
    if (ofSlot != Shortcuts.end()) {
        if (ofControl != Shortcuts.end()) ofControl->shortcut = ofSlot->shortcut;
        ofSlot->shortcut = control;
    } else if (ofControl != Shortcuts.end()) {
        *ofControl = {*item, slotID, control};
    } else {
        Shortcuts.push_back({*item, slotID, control});
    }
    LabelShortcuts();
    input->ShowMobileShortcutButtons(control);

    // Must be cleared before ResetInventory, which does nothing while a binding is under way.
    isShortcutBind = false;
    fader.fadeOut = true;
    ResetInventory();
}

// Binds the first action whose control is still free and returns that action's name, or an empty
// string if nothing was bound.
std::string Inventory::AutoBindShortcut(int slotID, int itemID) {
    const Ref<InventoryItemData> stack = GetSlotItemData(slotID);
    // HasSlotItem is tested first, so stack is not null when its item is read.
    if (!HasSlotItem(slotID, itemID) || !stack->item.canBindShortcut || !stack->item.isUsable) {
        LogError("[AutoBind] Cannot bind shortcut!");
        return {};
    }
    if (shortcutActions.empty()) LogError("[AutoBind] ShortcutActions are Empty!");
    for (const std::string& action : shortcutActions) {
        const std::string control = input->ControlOf(action).Control;
        if (control.empty()) {
            LogError("[AutoBind] Shortcut ({}) does not exist in control scheme!", action);
            // A missing control ends the search; later actions are not tried.
            break;
        }
        if (std::ranges::count(Shortcuts, control, &ShortcutModel::shortcut) == 0) {
            ShortcutBind(itemID, slotID, control);
            return action;
        }
    }
    return {};
}

void Inventory::BindShortcutItem() {
    if (shortcutActions.empty()) return LogError("[Shortcut Bind] ShortcutActions are Empty!");
    for (const Ref<InventorySlot> slot : Slots) slot->isSelected = slot->contexVisible = false;
    HideContexMenu();
    if (currentInputDevice == Device::Gamepad) {
        ShowNotificationFixed(Translate("BindShortcutPad", "Select Dpad Button to bind item shortcut."));
    } else if (currentInputDevice == Device::Keyboard) {
        ShowNotificationFixed(Translate("BindShortcutKeys", "Select 1, 2, 3, 4 to bind item shortcut."));
    }
    isShortcutBind = true;
    // Remembers the slot, so that ServeShortcuts notices when the selection moves elsewhere.
    selectedBind = selectedSlotID;
}

void Inventory::UpdateShortcut(const std::string& control, int newSlotID) {
    const auto binding = std::ranges::find(Shortcuts, control, &ShortcutModel::shortcut);
    if (binding != Shortcuts.end() && GetSlot(newSlotID)) binding->slot = newSlotID;
}

void Inventory::UnbindSlot(int slotID) {
    const auto binding = std::ranges::find(Shortcuts, slotID, &ShortcutModel::slot);
    if (binding == Shortcuts.end()) return;
    // Read before erase, which invalidates the iterator.
    input->HideMobileShortcutButtons(binding->shortcut);
    Shortcuts.erase(binding);
}

void Inventory::LabelShortcuts() {
    for (const Ref<InventoryItemData> stack : ItemsCache) {
        const auto binding = std::ranges::find(Shortcuts, stack->slotID, &ShortcutModel::slot);
        stack->shortcut = binding == Shortcuts.end() ? "" : binding->shortcut;
    }
}

void Inventory::ServeShortcuts() {
    if (isShortcutBind && selectedBind == selectedSlotID && HasSlotItem(selectedBind)) return AwaitShortcutKey();
    StopBinding();
    // Shortcuts are ignored while a stack is dragged or moved.
    if (isDragging || itemToMove) return;
    // By index, since using an item may end its binding.
    for (size_t i = 0; i < Shortcuts.size(); ++i) {
        if (input->GetControlPressedOnce(*this, Shortcuts[i].shortcut)) UseItem(Shortcuts[i].slot);
    }
}

// Works over two calls: one stores the chosen action, the next binds it. ServeShortcuts has
// already checked that selectedBind holds an item, so its data can be read directly.
void Inventory::AwaitShortcutKey() {
    if (const std::optional<std::string> action = std::exchange(bindControl, std::nullopt)) {
        ShortcutBind(GetSlotItemData(selectedBind)->item.ID, selectedBind, input->ControlOf(*action).Control);
    } else {
        bindControl = input->SelectActionSpecific(shortcutActions);
    }
}

void Inventory::StopBinding() {
    // Fades the notice only if a binding was open. ServeShortcuts calls this whenever none is
    // pending, and an unconditional fade would cut other notices short.
    if (std::exchange(isShortcutBind, false)) fader.fadeOut = true;
    selectedBind = -1;
    bindControl.reset();
}
