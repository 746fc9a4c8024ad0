/*
 * Lets a fixture be used once with an inventory item, optionally trading it for another. UseObject
 * checks for the item and for room, then finishes at once or through a routine that waits for the
 * animation. Both ways end in Finish, which runs the event and then the exchange. isInteracted is
 * set before the animation, so it means "taken up" until the routine confirms or withdraws it.
 */
#include "game/interaction/interact_with_item.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/localization/localization.h"
#include "game/core/game_manager.h"
#include "game/interaction/interact_manager.h"
#include "game/inventory/inventory.h"
#include "game/save/saved_block.h"

void InteractWithItem::Describe(Type<InteractWithItem>& type) {
    type.Field("itemID", &InteractWithItem::itemID);
    type.Field("removeItem", &InteractWithItem::removeItem);
    type.Field("otherItemID", &InteractWithItem::otherItemID);
    type.Field("otherItemAmount", &InteractWithItem::otherItemAmount);
    type.Field("addOtherItemID", &InteractWithItem::addOtherItemID);
    type.Field("hintMessage", &InteractWithItem::hintMessage);
    type.Field("messageTime", &InteractWithItem::messageTime);
    type.Field("showNoItemHint", &InteractWithItem::showNoItemHint);
    type.Field("animObj", &InteractWithItem::animObj);
    type.Field("animName", &InteractWithItem::animName);
    type.Field("eventAfterAnim", &InteractWithItem::eventAfterAnim);
    type.Field("disableOnLoad", &InteractWithItem::disableOnLoad);
    type.Field("interactSound", &InteractWithItem::interactSound);
    type.Field("interactVolume", &InteractWithItem::interactVolume);
    type.Field("InteractEvent", &InteractWithItem::InteractEvent);
    type.State("isInteracted", &InteractWithItem::isInteracted);
    type.Operation("UseObject", &InteractWithItem::UseObject);
    type.Operation("OnInventory", &InteractWithItem::OnInventory);
}

void InteractWithItem::UseObject() {
    // A negative itemID means that none is set, and the object then does nothing.
    if (isInteracted || itemID < 0) return;
    if (!Inventory::Instance()->CheckItemInventory(itemID)) {
        if (showNoItemHint) Duskard_GameManager::Instance()->ShowHint(Translate(hintMessage, hintMessage), messageTime);
        return;
    }
    // Comes before anything is marked or played, so a player without room can return later.
    if (!CheckRoom()) return;

    // Set ahead of the animation so that a second use during it is ignored.
    isInteracted = true;
    PlayAt(interactSound, Position(), interactVolume);
    const bool animates = animObj && !animName.empty();
    if (animates) animObj->Play(animName);
    // Without eventAfterAnim the clip plays alongside, and the exchange does not wait for it.
    if (animates && eventAfterAnim) {
        animation = Start(FinishAfterAnimation());
    } else {
        Finish();
    }
}

Routine InteractWithItem::FinishAfterAnimation() {
    // Puts the first look at IsPlaying off to the end of the frame in which the clip was started.
    co_await EndOfFrame{};
    co_await Until([this] { return !animObj->IsPlaying(); });
    // The item or the room may have gone meanwhile, in which case the player can try again.
    isInteracted = Inventory::Instance()->CheckItemInventory(itemID) && CheckRoom();
    if (isInteracted) Finish();
}

void InteractWithItem::Finish() {
    InteractEvent();
    OnInventory();
}

void InteractWithItem::OnInventory() {
    // Checked again because this is also an operation of its own, and because InteractEvent has
    // run since the last check.
    if (!CheckRoom()) return;
    Inventory& inventory = *Inventory::Instance();
    // Taking first frees whatever place the old item held before the new one is added.
    if (itemID >= 0 && removeItem) inventory.RemoveItem(itemID);
    if (otherItemID >= 0 && addOtherItemID) inventory.AddItem(otherItemID, otherItemAmount);
}

/// Tells the player when there is none.
bool InteractWithItem::CheckRoom() const {
    const bool gives = otherItemID >= 0 && addOtherItemID;
    // The item to be removed is passed along so that the place it frees can count. If it is kept,
    // none is passed and the new item has to fit beside it. When nothing is given there is always
    // room.
    if (!gives || Inventory::Instance()->CanExchange(removeItem ? itemID : none, otherItemID)) return true;
    InteractManager::RefuseForSpace();
    return false;
}

void InteractWithItem::OnSave(Json& block) {
    // Until the exchange is made, a saved game must still offer it.
    block.Set("isInteracted", isInteracted && !animation.IsRunning());
}

void InteractWithItem::OnLoad(const SavedBlock& block) {
    // Loading repeats the event alone, without sound, animation or exchange; a block that says it
    // was not used changes nothing further.
    if (!block.Read("isInteracted", isInteracted) || !isInteracted) return;
    InteractEvent();
    if (disableOnLoad && animObj) animObj->Object().SetActive(false);
}
