/*
 * Checks the inventory for one card and shows the outcome as text, sound and event. A grant is
 * final and is saved, while a denial blocks the lock for a moment and then returns it to its
 * normal text.
 */
#include "game/world/keycard_lock.h"

#include "engine/audio/sound_source.h"
#include "engine/render/world_text.h"
#include "game/inventory/inventory.h"
#include "game/save/saved_block.h"

void KeycardLock::Describe(Type<KeycardLock>& type) {
    type.Field("keycardID", &KeycardLock::keycardID);
    type.Field("removeCard", &KeycardLock::removeCard);
    type.Field("resultText", &KeycardLock::resultText);
    type.Field("NormalColor", &KeycardLock::NormalColor);
    type.Field("GrantedColor", &KeycardLock::GrantedColor);
    type.Field("DeniedColor", &KeycardLock::DeniedColor);
    type.Field("NormalText", &KeycardLock::NormalText);
    type.Field("GrantedText", &KeycardLock::GrantedText);
    type.Field("DeniedText", &KeycardLock::DeniedText);
    type.Field("accessGranted", &KeycardLock::accessGranted);
    type.Field("accessDenied", &KeycardLock::accessDenied);
    type.Field("volume", &KeycardLock::volume);
    type.Field("OnAccessGranted", &KeycardLock::OnAccessGranted);
    type.Field("OnAccessDenied", &KeycardLock::OnAccessDenied);
    type.State("granted", &KeycardLock::granted);
    type.State("denied", &KeycardLock::denied);
    type.Operation("UseObject", &KeycardLock::UseObject);
}

void KeycardLock::OnCreate() {
    inventory = Inventory::Instance();
    Show(NormalText, NormalColor);
}

void KeycardLock::UseObject() {
    // A use during the two seconds of a denial is dropped, so sounds, events and timers do not
    // pile up.
    if (denied || granted) return;
    if (!inventory->CheckItemInventory(keycardID)) return Deny();
    granted = true;
    PlayAt(accessGranted, Position(), volume);
    Show(GrantedText, GrantedColor);
    OnAccessGranted();
    // The card goes last, after the handlers of `OnAccessGranted` have been called.
    if (removeCard) inventory->RemoveItem(keycardID);
}

void KeycardLock::Deny() {
    constexpr float denialTime = 2;
    denied = true;
    PlayAt(accessDenied, Position(), volume);
    Show(DeniedText, DeniedColor);
    OnAccessDenied();
    // Text and flag are reset together, so the lock takes a new try just when it looks ready
    // again.
    CallAfter(denialTime, [this] {
        Show(NormalText, NormalColor);
        denied = false;
    });
}

void KeycardLock::Show(const std::string& text, Color color) const {
    resultText->text = text;
    resultText->color = color;
}

void KeycardLock::OnSave(Json& block) {
    block.Set("granted", granted);
}

void KeycardLock::OnLoad(const SavedBlock& block) {
    // A lock that was not granted keeps the normal look from `OnCreate`. A granted one gets its
    // text and event back, but plays no sound and takes no second card.
    if (!block.Read("granted", granted) || !granted) return;
    Show(GrantedText, GrantedColor);
    OnAccessGranted();
}
