/*
 * Carries out the use of an item: its counter or value action, its healing and its being drawn
 * into the hands. `UseItem` finds the stack and `ApplyUse` runs those effects in turn. An action
 * is planned as an `ItemExchange`, checked for room, run on the stack's data and only then carried
 * out on the slots. The plan and the run both ask `WillFire` about the counter as it stands, so
 * the counter must not change between them.
 */
#include "engine/render/camera.h"
#include "game/core/script_manager.h"
#include "game/core/tools.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/item_exchange.h"
#include "game/inventory/item_interfaces.h"
#include "game/items/item_switcher.h"
#include "game/player/health_manager.h"

namespace {

/// What the stack's counter will be once its action has run; nothing when it has no counter.
std::optional<int64_t> NextCount(const InventoryItemData& stack) {
    const ItemAction action = stack.item.useActionType;
    const std::optional<int> count = ParseNumber<int>(stack.customData.Get<std::string>(Inventory::ITEM_VALUE));
    if (!count || (action != ItemAction::Increase && action != ItemAction::Decrease)) return std::nullopt;
    // Widened to 64 bits first, so that a counter at either end of the `int` range can still take
    // its step without overflow.
    return int64_t{*count} + (action == ItemAction::Increase ? 1 : -1);
}

// Judges the count after the step, not the present one. Counting up from 4 with a trigger of 5
// fires, since 5 >= 5, and counting down from 1 with a trigger of 0 fires, since 0 <= 0. A stack
// without a counter never fires.
bool WillFire(const InventoryItemData& stack) {
    const std::optional<int64_t> count = NextCount(stack);
    const int trigger = stack.item.customActions.triggerValue;
    return count && (stack.item.useActionType == ItemAction::Increase ? *count >= trigger : *count <= trigger);
}

/// Whether it leaves its slot for the hands, from where the held item puts it back.
bool IsLentToHands(const Item& item) {
    return item.useActionType == ItemAction::ItemValue && item.customActions.actionRemove;
}

}  // namespace

void Inventory::UseItem(int slotItem) {
    // -1 stands for the selected slot. It is resolved before the resets below, so they cannot
    // change which stack is used.
    const int slotID = slotItem == -1 ? selectedSlotID : slotItem;
    const Ref<InventoryItemData> stack = GetSlotItemData(slotID);
    if (!stack) return LogError("[Inventory Use] Cannot use a null Item!");

    if (stack->item.useItemSwitcher) ResetInventory();
    if (stack->customData.canUse) ApplyUse(*stack);
    HideContexMenu();
    ResetSlotProperties(keepSelection);
}

void Inventory::ApplyUse(InventoryItemData& stack) {
    const Item& item = stack.item;
    // A refused action, such as one whose result has no room, also stops the healing and the
    // drawing.
    if (item.doActionUse && !TriggerItemAction(stack.slotID, item.useSwitcherID)) return;
    if (item.itemType == ItemType::Heal) Heal(stack);
    if (item.IsHoldable()) {
        itemSwitcher->SelectSwitcherItem(item.useSwitcherID);
        itemSwitcher->weaponItem = item.useSwitcherID;
    }
}

void Inventory::Heal(const InventoryItemData& stack) {
    // Read before healing, since the heal itself may fill the health and its unit would then go
    // unspent. At full health neither the sound nor the loss of a unit follows.
    const bool wasFull = healthManager->isMaximum;
    healthManager->ApplyHeal(static_cast<float>(stack.item.healAmount));
    if (wasFull) return;
    PlayItemSound(stack.item.useSound, stack.item.soundVolume);
    SpendUnit(stack);
}

void Inventory::SpendUnit(const InventoryItemData& stack) {
    // The item's own action may already have emptied the slot, and an item gained from it may lie
    // there now. Comparing the stack itself keeps that newcomer from being spent.
    if (GetSlotItemData(stack.slotID).Get() == &stack) RemoveSlotItem(stack.slotID);
}

// Returns whether the use may go on, which is not the same as whether the action ran: the first
// check on lent items returns true without running it.
bool Inventory::TriggerItemAction(int itemSlot, int switcherID) {
    const Ref<InventoryItemData> stack = GetSlotItemData(itemSlot);
    if (!stack) return false;
    // Hands that are busy, or that are about to put this very item away, would never give it back.
    if (IsLentToHands(stack->item) && (IsInHands(stack->item) || itemSwitcher->IsBusy())) return true;
    // One of its kind already on its way to the hands would take this one's length, and go back with it if sent back.
    if (IsLentToHands(stack->item) && itemSwitcher->IncomingItem() == stack->item.useSwitcherID) return false;

    ItemExchange exchange;
    PlanItemAction(*stack, exchange);
    if (!Fits(exchange)) {
        WarnOfNoSpace();
        return false;
    }
    // Run before the exchange, which may destroy the stack whose data this reads and changes.
    RunItemAction(*stack, switcherID);
    CarryOut(exchange);
    return true;
}

void Inventory::PlanItemAction(const InventoryItemData& stack, ItemExchange& exchange) {
    const Item::Entry::CustomActionSettings& action = stack.item.customActions;
    const bool fires = WillFire(stack);
    // An item lent to the hands leaves its slot without any trigger, as its action type has no
    // counter and so never fires. The slot is therefore listed once at most.
    if ((fires && action.actionRemove) || IsLentToHands(stack.item)) exchange.spentSlots.push_back(stack.slotID);
    if (fires && action.actionAddItem) {
        const CustomItemData::Map value{{ITEM_VALUE, action.addItemValue}};
        exchange.gains.push_back({.itemID = action.triggerAddItem, .customData = CustomItemData(value)});
    }
}

void Inventory::RunItemAction(InventoryItemData& stack, int switcherID) const {
    CustomItemData& data = stack.customData;
    // Asked before the new count is written below. Afterwards it would judge one step too far:
    // counting up from 3 with a trigger of 5 would fire at 4.
    if (WillFire(stack)) {
        if (stack.item.customActions.actionRestrictCombine) data.canCombine = false;
        if (stack.item.customActions.actionRestrictUse) data.canUse = false;
    }
    if (const std::optional<int64_t> count = NextCount(stack)) data.dataDictionary[ITEM_VALUE] = std::to_string(*count);

    // Only an item whose description contains `{value}` hands its stored value to the held object,
    // and only if that object can take one.
    if (stack.item.useActionType != ItemAction::ItemValue || !stack.item.DescribesValue()) return;
    const Ref<SceneObject> held = itemSwitcher->GetItem(switcherID);
    const Ref<IItemValueProvider> provider = held ? held->Find<IItemValueProvider>() : nullptr;
    if (const std::optional<std::string> value = data.Get(ITEM_VALUE); value && provider) provider->OnSetValue(*value);
}

bool Inventory::IsInHands(const Item& item) const {
    // A negative id means there is nothing to hold, so it does not match even if `currentItem` has
    // the same negative number.
    return item.useSwitcherID >= 0 && item.useSwitcherID == itemSwitcher->currentItem;
}

void Inventory::PlayItemSound(const Asset<AudioClip>& clip, float volume) const {
    Tools::PlayOneShot2D(scriptManager->MainCamera->Position(), clip, volume);
}
