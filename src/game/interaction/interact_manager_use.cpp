/*
 * Carries out a use once a target is chosen. Interact makes its checks and fills the inventory
 * first, then sends "UseObject" to the object, and announces the pickup last. The order matters
 * because that message may hide or remove the object, so a refusal has to return before it is
 * sent. Take reports a refusal as an empty optional, while an empty string means success without a
 * shortcut.
 */
#include "engine/localization/localization.h"
#include "game/core/game_manager.h"
#include "game/core/message.h"
#include "game/interaction/dynamic_object.h"
#include "game/interaction/interact_manager.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/inventory.h"
#include "game/items/item_switcher.h"
#include "game/save/safeble_object.h"

namespace {

/// A fixed text, which is its own phrase id.
std::string Phrase(std::string_view text) {
    return Translate(text, text);
}

}  // namespace

bool InteractManager::Interact(Ref<SceneObject> obj) {
    using Kind = InteractiveItem::Type;
    // Opening the save menu does not end the use: the object still shows its message and receives
    // "UseObject".
    if (const Ref<SafebleObject> savePoint = obj->Find<SafebleObject>()) savePoint->OpenSaveMenu();
    const Ref<InteractiveItem> item = obj->Find<InteractiveItem>();
    // Leaves before any message is shown, since such an item can only be examined.
    if (item && item->ItemType == Kind::OnlyExamine) return false;
    ShowMessageOf(*obj);

    // An object that does not go in the inventory skips Take and gets the empty string, so it
    // passes the refusal test below.
    const std::optional<std::string> shortcut = item && item->GoesInInventory() ? Take(*item) : "";
    if (!shortcut || (item && item->ItemType == Kind::BackpackExpand && !TakeBackpack(*item))) return false;
    InteractEvent(*obj);
    if (item) AnnouncePickup(*item, *shortcut);
    return true;
}

void InteractManager::ShowMessageOf(const SceneObject& obj) const {
    const Ref<Message> note = obj.Find<Message>();
    if (!note) return;
    switch (note->messageType) {
        case Message::MessageType::Hint: return gameManager->ShowHint(note->message, note->messageTime);
        case Message::MessageType::PickupHint:
            return gameManager->ShowHint(PickupHint(note->message), note->messageTime);
        case Message::MessageType::Message: return gameManager->AddMessage(note->message);
        case Message::MessageType::ItemName: return gameManager->AddPickupMessage(note->message);
    }
}

std::optional<std::string> InteractManager::Take(const InteractiveItem& item) const {
    const std::optional<Item> entry = inventory->GetItem(item.inventoryID);
    if (!entry) {
        LogError("[InteractManager] {} is item {}, which the database does not have", item.Object().FullPath(),
                 item.inventoryID);
        return std::nullopt;
    }
    // Refused only if both checks fail, so an inventory without a free place still accepts an item
    // that passes the stack check.
    if (!inventory->CheckInventorySpace() && !inventory->CheckItemInventoryStack(entry->ID)) {
        RefuseForSpace();
        return std::nullopt;
    }
    // Zero means no limit. With a limit of 3, a player who holds 3 is refused and one who holds 2
    // goes on.
    if (entry->maxItemCount != 0 && inventory->GetItemAmount(entry->ID) >= entry->maxItemCount) {
        gameManager->AddSingleMessage(fmt::format("{} {}", Phrase("You cannot carry more"), entry->Title),
                                      "MaxItemCount");
        return std::nullopt;
    }

    const bool isArmsItem = item.ItemType == InteractiveItem::Type::ArmsItem;
    // Arms items are added without custom data; other items hand over theirs, including the path
    // and scene that InteractiveItem notes.
    const std::optional<CustomItemData> data = isArmsItem ? std::nullopt : std::optional(item.customData);
    std::string shortcut = inventory->AddItem(entry->ID, item.pickupAmount, data, item.autoShortcut);
    if (isArmsItem && item.pickupSwitch) itemSelector->SelectSwitcherItem(item.weaponID);
    // Recorded for a weapon even when pickupSwitch is off and nothing was selected.
    if (isArmsItem && entry->itemType == ItemType::Weapon) itemSelector->weaponItem = item.weaponID;
    return shortcut;
}

void InteractManager::RefuseForSpace() {
    Duskard_GameManager::Instance()->AddSingleMessage(Phrase("No Inventory Space!"), "NoSpace");
}

bool InteractManager::TakeBackpack(const InteractiveItem& item) const {
    // Filling up to the maximum is allowed: 12 slots plus 4 pass when maxSlots is 16, and are
    // refused when it is 15, before any slot is added.
    if (inventory->slotAmount + item.backpackExpandAmount > inventory->maxSlots) {
        gameManager->WarningMessage(Phrase("Cannot carry more backpacks"));
        return false;
    }
    inventory->ExpandSlots(item.backpackExpandAmount);
    return true;
}

void InteractManager::AnnouncePickup(InteractiveItem& item, const std::string& shortcut) const {
    switch (item.messageType) {
        case InteractiveItem::MessageType::None: return;
        case InteractiveItem::MessageType::ItemName: return gameManager->AddPickupMessage(item.itemMessage);
        case InteractiveItem::MessageType::Message: return gameManager->AddMessage(item.itemMessage);
        case InteractiveItem::MessageType::PickupHint: break;
    }
    constexpr std::string_view boundShortcut = "?";
    const auto open = std::ranges::find(item.MessageTips, boundShortcut, &MessageTip::InputString);
    // Fills the first placeholder tip on the item itself; the list shown below is copied after
    // this, so it includes the shortcut.
    if (open != item.MessageTips.end() && !shortcut.empty()) open->InputString = shortcut;

    // With all shortcuts taken, such a tip has no control to show.
    std::vector<MessageTip> tips = item.MessageTips;
    // Works on the copy, so the item keeps its unfilled tips.
    std::erase_if(tips, [&](const MessageTip& tip) { return tip.InputString == boundShortcut; });
    gameManager->ShowHint(PickupHint(item.itemMessage), item.messageShowTime, tips);
}

std::string InteractManager::PickupHint(std::string_view what) const {
    // With the format "You have taken a {0}" and "Lamp", the hint reads "You have taken a Lamp".
    return ReplaceAll(PickupHintFormat, "{0}", what);
}

void InteractManager::InteractEvent(SceneObject& obj) const {
    // Hiding the prompts would end a press of the on-screen button, which a fixture may need held.
    if (!obj.Find<DynamicObject>()) gameManager->HideSprites(HideHelpType::Interact);
    obj.Send("UseObject");
}
