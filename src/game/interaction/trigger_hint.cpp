/*
 * Shows a hint when the player enters, worded for the device in hand and naming the control to
 * use. The text is settled at the entry, not at the start, because the device may have changed by
 * then. Show then runs at once or after a wait, and isShown closes the trigger for later entries.
 */
#include "game/interaction/trigger_hint.h"

#include "engine/audio/sound_source.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/tools.h"
#include "game/input/cross_platform_input.h"
#include "game/save/saved_block.h"

void TriggerHint::Describe(Type<TriggerHint>& type) {
    type.Field("Hint", &TriggerHint::Hint);
    type.Field("HintID", &TriggerHint::HintID);
    type.Field("TimeShow", &TriggerHint::TimeShow);
    type.Field("ShowAfter", &TriggerHint::ShowAfter);
    type.Field("HintSound", &TriggerHint::HintSound);
    type.State("isShown", &TriggerHint::isShown);
    type.Operation("SetTrigger", &TriggerHint::SetTrigger);
    type.Operation("UpdateLocalization", &TriggerHint::UpdateLocalization);
}

void TriggerHint::OnCreate() {
    if (!Hint.empty()) Localization::Get().changed.Subscribe(*this, &TriggerHint::UpdateLocalization);
    UpdateLocalization();
}

void TriggerHint::OnStart() {
    soundEffects = Find<SoundSource>();
    if (soundEffects) {
        // Zero makes the sound flat, so it does not depend on where the trigger stands.
        soundEffects->spatialBlend = 0;
    } else if (HintSound) {
        LogError("[TriggerHint] HintSound require an a AudioSource Component!");
    }
}

void TriggerHint::UpdateLocalization() {
    Hint = Translate(HintID, Hint);
}

void TriggerHint::OnTriggerEnter(Collider& other) {
    // OnDisable sets isShown, so switching the component back on does not revive the hint;
    // SetTrigger(false) does.
    if (other.Object().tag != "Player" || isShown || !IsEnabled() || !Duskard_GameManager::Instance()) return;
    const CrossPlatformInput& input = *CrossPlatformInput::Instance();
    // Leaves isShown alone, so the player can still get the hint by entering again once the inputs
    // are loaded.
    if (!input.inputsLoaded) return;
    // What a hint says of the device in hand has a phrase for each kind, such as "HintArrival.Pad".
    const std::string_view device = input.mobileInput                       ? ".Touch"
                                    : input.deviceType == ::Device::Gamepad ? ".Pad"
                                                                            : ".Keyboard";
    // An empty result means that there is no phrase for this device, and the general Hint stays.
    if (const std::string& forDevice = Localization::Get().Translate(HintID + std::string(device)); !forDevice.empty())
        Hint = forDevice;

    if (Hint.find('{') != Hint.npos && Hint.find('}') != Hint.npos) {
        // From "Press {Jump}" this takes "Jump", the name by which the control is looked up.
        const std::string action = Tools::GetBetween(Hint, '{', '}');
        // A touch screen has no keys to name: its buttons go by their actions, and some actions have none.
        if (input.mobileInput && !input.MobileButtonOf(action)) return;
        const std::string control = input.mobileInput ? Translate(action, action) : input.ReadableControlOf(action);
        Hint = Tools::ReplacePart(Hint, '{', '}', control);
    }
    if (ShowAfter <= 0) return Show();
    // Entering again during the wait does not start a second countdown, and leaving does not stop
    // the first.
    if (!timedShow.IsRunning()) timedShow = Start(ShowLater());
}

Routine TriggerHint::ShowLater() {
    co_await RealSeconds{ShowAfter};
    // Asked again because SetTrigger, a load or a disabling may have set the flag during the wait.
    if (!isShown) Show();
}

void TriggerHint::Show() {
    // A hint without text counts as shown too, and its sound still plays.
    isShown = true;
    if (!Hint.empty()) Duskard_GameManager::Instance()->ShowHint(Hint, TimeShow);
    if (soundEffects) soundEffects->PlayOneShot(HintSound);
}

void TriggerHint::OnSave(Json& block) {
    block.Set("enabled", IsEnabled());
    block.Set("isShown", isShown);
}

void TriggerHint::OnLoad(const SavedBlock& block) {
    block.Read("isShown", isShown);
    if (const auto enabled = block.Get<bool>("enabled")) SetEnabled(*enabled);
}
