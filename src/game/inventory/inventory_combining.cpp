/*
 * Handles picking a slot, either as a partner for combining or as an answer to a script that asked
 * for an item. CombineItem and OnInventorySelect mark the slots that may be picked, and
 * CombineWith completes either kind of pick, with selectedScript deciding which. Combine gathers
 * what will be spent and gained in one ItemExchange and checks that it fits before changing
 * anything. Crafting goes through that exchange, while an item part reloads the held device
 * instead.
 */
#include "engine/localization/localization.h"
#include "game/core/game_manager.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/item_exchange.h"
#include "game/inventory/item_interfaces.h"
#include "game/items/item_switcher.h"

namespace {

/// What the object's component with a field "CanReload" holds in it.
std::optional<bool> ReadCanReload(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        // The first component with the field decides. An empty result means that none has it,
        // which ReadCanReload's caller reports differently from false.
        if (const Member* field = component->GetType().FindValue("CanReload")) {
            return field->Get(component->Self()).AsBool();
        }
    }
    return std::nullopt;
}

/// An item whose own action removes it is left to that action.
bool IsUsedUpByCombining(const Item& item) {
    return !item.combineNoRemove && !item.customActions.actionRemove;
}

}  // namespace

bool Inventory::CanAnyCombine(int itemID) const {
    return std::ranges::any_of(ItemsCache, [itemID](Ref<InventoryItemData> stack) {
        return stack->item.ID == itemID && stack->customData.canCombine;
    });
}

bool Inventory::HasCombinePartner(const Item& item) const {
    return std::ranges::any_of(item.combineSettings,
                               [this](const auto& recipe) { return CanAnyCombine(recipe.combineWithID); });
}

bool Inventory::IsCombineSlot(int slotID) const {
    const Ref<InventoryItemData> selected = GetSlotItemData(selectedSlotID);
    const Ref<InventoryItemData> other = GetSlotItemData(slotID);
    // The recipe is looked up on the selected item alone, so a pair may combine in one direction
    // and not in the other.
    return selected && other && selected->item.RecipeWith(other->item.ID) && other->customData.canCombine;
}

void Inventory::CombineItem() {
    if (!HasSlotItem(selectedSlotID)) return;
    // Remembers the slot itself, because the selection may move while the player looks for a
    // partner.
    firstCandidate = GetSlot(selectedSlotID);
    for (const Ref<InventorySlot> slot : Slots) {
        slot->isItemSelect = true;
        slot->isSelectable = slot->isCombineCandidate = IsCombineSlot(slot->slotID);
    }
    HideContexMenu();
}

void Inventory::CombineWith(int slotID) {
    const Ref<InventoryItemData> picked = GetSlotItemData(slotID);
    if (!picked) return;
    // A waiting script takes precedence over a combination.
    if (selectedScript) {
        HandToRequester(*picked);
    } else if (!firstCandidate || !firstCandidate->itemData) {
        LogError("Selected Slot ID cannot be null!");
    } else if (firstCandidate->slotID != slotID && !Combine(*firstCandidate->itemData, *picked)) {
        return;
    }
    Deselect();
    firstCandidate = nullptr;
}

bool Inventory::Combine(InventoryItemData& first, InventoryItemData& second) {
    const Item::Entry::CombineSettings* recipe = first.item.RecipeWith(second.item.ID);
    // Stays -1 without a recipe, and then no switcher item is selected at the end.
    const int switcherID = recipe ? recipe->combineSwitcherID : -1;
    // Reloading and crafting exclude each other. If the first item is not combinable, neither
    // happens, but actions marked doActionCombine still run.
    const bool reloads = first.item.isCombinable && first.item.itemType == ItemType::ItemPart;
    const bool crafts = first.item.isCombinable && !reloads;

    ItemExchange exchange;
    for (const InventoryItemData* stack : {&first, &second}) {
        // Both stacks add to the same exchange, so the space check covers their actions and the
        // recipe together.
        if (stack->item.doActionCombine) PlanItemAction(*stack, exchange);
    }
    if (crafts) PlanRecipe(first, second, exchange);
    // Nothing has been spent, played or run yet, so a refusal leaves the stacks as they were.
    if (!Fits(exchange)) {
        WarnOfNoSpace();
        return false;
    }

    // Sound and volume come from the same item: the first if it has a sound, otherwise the second.
    const Item& sounding = first.item.combineSound ? first.item : second.item;
    PlayItemSound(sounding.combineSound, sounding.soundVolume);
    for (InventoryItemData* stack : {&first, &second}) {
        // Runs before CarryOut, while neither stack has been spent by the exchange.
        if (stack->item.doActionCombine) RunItemAction(*stack, switcherID);
    }
    CarryOut(exchange);
    // The part is spent only if the reload was actually sent.
    if (reloads && ReloadWith(first.item)) SpendUnit(first);
    if (crafts && first.item.combineGetSwItem && switcherID != -1) itemSwitcher->SelectSwitcherItem(switcherID);
    return true;
}

void Inventory::PlanRecipe(const InventoryItemData& first, const InventoryItemData& second,
                           ItemExchange& exchange) const {
    for (const InventoryItemData* stack : {&first, &second}) {
        // Each stack is judged by its own flags, so a tool can stay while its partner is used up.
        if (IsUsedUpByCombining(stack->item)) exchange.spentSlots.push_back(stack->slotID);
    }
    const Item::Entry::CombineSettings* recipe = first.item.RecipeWith(second.item.ID);
    // Needs a recipe with a result and combineGetItem on the first item; without them the inputs
    // are still spent.
    if (!recipe || recipe->resultCombineID == -1 || !first.item.combineGetItem) return;
    // The result takes the partner's place, unless it comes from a tool.
    const bool fromTool = first.itemAmount <= 1 && first.item.combineNoRemove;
    exchange.gains.push_back({.itemID = recipe->resultCombineID, .preferredSlot = fromTool ? -1 : second.slotID});
}

bool Inventory::ReloadWith(const Item& part) {
    // The part's first recipe names the device; later recipes are not consulted here.
    const std::optional<Item> device =
        part.combineSettings.empty() ? std::nullopt : GetItem(part.combineSettings.front().combineWithID);
    const Ref<SceneObject> target = device ? itemSwitcher->GetItem(device->useSwitcherID) : nullptr;
    if (!target) {
        LogError("[Inventory Combine] {} names no held item to reload!", part.Title);
        return false;
    }
    const std::optional<bool> canReload = ReadCanReload(*target);
    if (!canReload) {
        LogError("{} object does not have script with CanReload property!", target->name);
    } else if (*canReload) {
        target->Send("Reload");
    } else {
        const std::string text = Translate("CannotReloadYet", "Cannot reload yet!");
        gameManager->AddMessage(text);
        EchoInPanel(text);
    }
    // False both when the field is missing and when reloading is not possible now, so the caller
    // keeps the part.
    return canReload.value_or(false);
}

void Inventory::OnInventorySelect(const std::vector<int>& highlight, const std::vector<std::string>& tags,
                                  Ref<Component> script, const std::string& selectText, const std::string& nullText) {
    // Checked before anything changes: with none of the ids carried, the panel stays as it is and
    // the script is not stored.
    if (std::ranges::none_of(highlight, [this](int id) { return CheckItemInventory(id); })) {
        if (!nullText.empty()) gameManager->AddSingleMessage(nullText, "NoItems");
        return;
    }
    selectedScript = script;
    OpenPanel();
    if (!selectText.empty()) ShowNotificationFixed(selectText);

    const auto isWanted = [&](const InventoryItemData& stack) {
        // Tags are compared with the custom data's values, whatever their keys.
        const auto isOnStack = [&](const std::string& tag) { return stack.customData.HoldsValue(tag); };
        return std::ranges::count(highlight, stack.item.ID) > 0 &&
               (tags.empty() || std::ranges::any_of(tags, isOnStack));
    };
    for (const Ref<InventorySlot> slot : Slots) {
        // Set on unsuitable slots too, so the whole grid is in picking mode while isSelectable
        // marks the valid choices.
        slot->isItemSelect = true;
        slot->isSelectable = slot->itemData && isWanted(*slot->itemData);
    }
    HideContexMenu();
}

void Inventory::HandToRequester(const InventoryItemData& stack) {
    // Clears the request before the callback, so it is answered once and a request made inside the
    // callback is not wiped by this line.
    auto* requester = dynamic_cast<IItemSelect*>(std::exchange(selectedScript, nullptr).Get());
    if (!requester) return;
    // The script decides by its return value whether one unit is used up.
    if (requester->OnItemSelect(stack.item.ID, stack.customData)) SpendUnit(stack);
    gameManager->ShowInventory(false);
}
