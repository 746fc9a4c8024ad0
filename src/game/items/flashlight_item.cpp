/*
 * Runs a flashlight whose charge falls while it is switched on. OnFrame drains the battery,
 * updates the bar and dims the light, while routines draw it, put it away and change its battery.
 * Drawing and putting away share one handle, and IsSteady combines that with isSelected and
 * isReloading to keep these actions from overlapping. Event_FlashlightOn only flips the switch, so
 * the state before a clip decides what its event does.
 */
#include "game/items/flashlight_item.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/render/light.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/save/saved_block.h"

namespace {

constexpr float fullCharge = 100;
constexpr float chargePerStep = 5;
constexpr float deadCharge = 1;

}  // namespace

void FlashlightItem::Describe(Type<FlashlightItem>& type) {
    type.Extends<SwitcherBehaviour>();
    type.Field("FlashlightGO", &FlashlightItem::FlashlightGO);
    type.Field("LightObject", &FlashlightItem::LightObject);
    type.Field("audioSource", &FlashlightItem::audioSource);
    type.Field("ClickSound", &FlashlightItem::ClickSound);
    type.Field("InfiniteBattery", &FlashlightItem::InfiniteBattery);
    type.Field("intensityMultiplier", &FlashlightItem::intensityMultiplier);
    type.Field("batteryLifeInSec", &FlashlightItem::batteryLifeInSec);
    type.Field("batteryPercentage", &FlashlightItem::batteryPercentage);
    type.Field("canReloadPercent", &FlashlightItem::canReloadPercent);
    HeldLightClips::Describe(type);
    type.Field("enableExtra", &FlashlightItem::enableExtra);
    type.Field("ScareAnim", &FlashlightItem::ScareAnim);
    type.Field("ScareAnimSpeed", &FlashlightItem::ScareAnimSpeed);
    type.Field("NoPowerAnim", &FlashlightItem::NoPowerAnim);
    type.Field("NoPowerAnimSpeed", &FlashlightItem::NoPowerAnimSpeed);
    type.Field("useCommonItem", &FlashlightItem::useCommonItem);
    type.State("CanReload", &FlashlightItem::CanReload);
    type.State("isOn", &FlashlightItem::isOn);
    type.State("isSelected", &FlashlightItem::isSelected);
    type.State("isReloading", &FlashlightItem::isReloading);
    type.State("noPower", &FlashlightItem::noPower);
    type.State("scare", &FlashlightItem::scare);
    type.Operation("Reload", &FlashlightItem::Reload);
    type.Operation("Event_FlashlightOn", &FlashlightItem::Event_FlashlightOn);
    type.Operation("Event_Scare", &FlashlightItem::Event_Scare);
}

void FlashlightItem::OnCreate() {
    gameManager = Duskard_GameManager::Instance();
    clips = FlashlightGO->Find<ClipPlayer>();
    FlashlightGO->SetActive(false);
}

void FlashlightItem::OnStart() {
    // The charge set at the start is what each new battery gives, so this has to run before OnLoad
    // puts a saved charge in its place.
    defaultLightPercentagle = batteryPercentage;
    SetSpeeds(*clips);
    if (!enableExtra) return;
    clips->SetSpeed(ScareAnim, ScareAnimSpeed);
    clips->SetSpeed(NoPowerAnim, NoPowerAnimSpeed);
}

void FlashlightItem::OnFrame() {
    CanReload = AcceptsBattery();
    // The scare lasts as long as its clip, and the bar is not updated until it ends.
    if (!clips->IsPlaying()) scare = false;
    if (isSelected && !noPower && !scare) gameManager->UpdateLightPercent(batteryPercentage / fullCharge);
    if (isOn) LightObject->SetEnabled(true);
    // With a life of 300 seconds, 30 seconds of light take 10 points.
    if (isOn && !InfiniteBattery) batteryPercentage -= FractionOf(FrameTime(), batteryLifeInSec) * fullCharge;
    batteryPercentage = Clamp(batteryPercentage, 0, fullCharge);
    if (ShowsCharge()) Dim();
}

void FlashlightItem::Dim() {
    if (batteryPercentage > deadCharge) {
        // The charge is rounded up to the next step of 5: 52 becomes 55, a share of 0.55, which at
        // a multiplier of 5 aims for 2.75. The frame time as weight makes the light ease towards
        // that instead of jumping.
        const float share = std::ceil(batteryPercentage / chargePerStep) * chargePerStep / fullCharge;
        // An almost empty battery waits for the current clip to end, so that the clip for no power
        // does not cut it short. noPower then keeps this from repeating until the battery is
        // changed.
        LightObject->intensity = Lerp(LightObject->intensity, intensityMultiplier * share, FrameTime());
    } else if (!noPower && !clips->IsPlaying()) {
        LightObject->intensity = 0;
        if (enableExtra && isSelected) clips->Play(NoPowerAnim);
        noPower = true;
    }
}

void FlashlightItem::OnSwitcherSelect() {
    // The handle is kept so that OnSwitcherDeactivate can stop a draw midway.
    if (!clips->IsPlaying() && !isSelected) handling = Start(Draw());
}

Routine FlashlightItem::Draw() {
    Show();
    clips->Play(DrawAnim);
    co_await ClipEnd(clips);
    isSelected = true;
}

void FlashlightItem::OnSwitcherDeselect() {
    // Refused while it is being drawn, reloaded or playing any other clip, such as the scare.
    if (IsSteady() && !clips->IsPlaying()) handling = Start(PutAway());
}

Routine FlashlightItem::PutAway() {
    HideBar();
    clips->Play(HideAnim);
    Switch(false);
    co_await ClipEnd(clips);
    FlashlightGO->SetActive(false);
    // Cleared last, so that OnSwitcherSelect refuses to draw it again while it is still being put
    // away.
    isSelected = false;
}

void FlashlightItem::OnSwitcherActivate() {
    Show();
    clips->Play(IdleAnim);
    // Set directly, not through Switch, so that no click is heard.
    isOn = isSelected = true;
}

void FlashlightItem::OnSwitcherDeactivate() {
    handling.Stop();
    HideBar();
    FlashlightGO->SetActive(false);
    isOn = isSelected = false;
}

void FlashlightItem::Show() {
    if (ShowsCharge()) gameManager->ShowLightPercentagle(batteryPercentage / fullCharge, true);
    FlashlightGO->SetActive(true);
}

void FlashlightItem::HideBar() {
    if (!InfiniteBattery) gameManager->ShowLightPercentagle(batteryPercentage / fullCharge, false);
}

bool FlashlightItem::AcceptsBattery() const {
    // The limit itself is refused: at 20, a charge of 19.9 takes a battery and 20 does not. A
    // limit of 0 refuses every battery, as the charge never falls below 0.
    return IsSteady() && batteryPercentage < canReloadPercent;
}

void FlashlightItem::Reload() {
    // Asked afresh, because CanReload holds the answer of the last frame and the state may have
    // changed since.
    if (AcceptsBattery()) Start(ChangeBattery());
}

Routine FlashlightItem::ChangeBattery() {
    isReloading = true;
    clips->Play(ReloadAnim);
    // The light has to be off before the clip's event flips the switch, or the event would turn it
    // off instead of on.
    Switch(false);
    co_await ClipEnd(clips);
    isReloading = noPower = false;
    // The charge rises only once the clip is over; until then isReloading makes OnSave write the
    // new charge.
    batteryPercentage = defaultLightPercentagle;
}

void FlashlightItem::Event_FlashlightOn() {
    Switch(!isOn);
}

void FlashlightItem::Switch(bool on) {
    isOn = on;
    if (audioSource) audioSource->PlayOneShot(ClickSound);
}

void FlashlightItem::Event_Scare() {
    // Cutting a draw or a reload short would lose the click that switches the light on.
    if (!enableExtra || !isOn) return;
    clips->Play(ScareAnim);
    // Set after the clip has started, since OnFrame clears it as soon as no clip plays.
    scare = true;
}

void FlashlightItem::OnSave(Json& block) {
    // With an endless battery there is no charge to keep, so the whole block is replaced by an
    // empty value.
    if (InfiniteBattery) {
        block = Json();
        return;
    }
    // The battery that is going in has already left the inventory.
    block.Set("batteryPercentage", isReloading ? defaultLightPercentagle : batteryPercentage);
}

void FlashlightItem::OnLoad(const SavedBlock& block) {
    // The range is the one that OnFrame clamps the charge to.
    if (!InfiniteBattery) block.ReadInRange("batteryPercentage", batteryPercentage, 0, fullCharge);
}
