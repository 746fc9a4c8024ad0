/*
 * Runs an oil lantern held in the hands. Burn drains oilPercentage while isSelected is set, and
 * when it reaches reductionFactor StepDown lowers the light by one step; Refill and Fill restore
 * both oil and light. Draw, PutAway, Refill and the steps change the light through FadeTo, so a
 * fade that would compete is stopped first. oldIntensity remembers the level to return to at the
 * next draw, and reduceIntensity the level the remaining oil allows. OnFrame hides the model once
 * neither isSelected nor isSelecting is set.
 */
#include "game/items/lantern_item.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/hinge.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/save/saved_block.h"

namespace {

constexpr float fullTank = 100;
// Oil at or below this counts as none, so that Burn ends on an exact 0.
constexpr float lastDrop = 0.1f;
constexpr float stepDownSpeed = 0.15f;

}  // namespace

void LanternItem::Describe(Type<LanternItem>& type) {
    type.Extends<SwitcherBehaviour>();
    type.Field("LanternGO", &LanternItem::LanternGO);
    type.Field("LanternLight", &LanternItem::LanternLight);
    type.Field("ColorString", &LanternItem::ColorString);
    type.Field("OilIcon", &LanternItem::OilIcon);
    type.Field("oilLifeInSec", &LanternItem::oilLifeInSec);
    type.Field("oilPercentage", &LanternItem::oilPercentage);
    type.Field("lightReductionRate", &LanternItem::lightReductionRate);
    type.Field("canReloadPercent", &LanternItem::canReloadPercent);
    type.Field("hideIntensitySpeed", &LanternItem::hideIntensitySpeed);
    type.Field("oilReloadSpeed", &LanternItem::oilReloadSpeed);
    type.Field("timeWaitToReload", &LanternItem::timeWaitToReload);
    type.Field("useHingeJoint", &LanternItem::useHingeJoint);
    type.Field("hingeLantern", &LanternItem::hingeLantern);
    type.Field("secondDrawDiff", &LanternItem::secondDrawDiff);
    HeldLightClips::Describe(type);
    type.Field("ShowSound", &LanternItem::ShowSound);
    type.Field("ShowVolume", &LanternItem::ShowVolume);
    type.Field("HideSound", &LanternItem::HideSound);
    type.Field("HideVolume", &LanternItem::HideVolume);
    type.Field("ReloadOilSound", &LanternItem::ReloadOilSound);
    type.Field("ReloadVolume", &LanternItem::ReloadVolume);
    type.State("CanReload", &LanternItem::CanReload);
    type.State("isSelected", &LanternItem::isSelected);
    type.State("isSelecting", &LanternItem::isSelecting);
    type.State("isReloading", [](const LanternItem& lantern) { return lantern.refill.IsRunning(); });
    type.Operation("Reload", &LanternItem::Reload);
}

void LanternItem::OnCreate() {
    gameManager = Duskard_GameManager::Instance();
    clips = LanternGO->Find<ClipPlayer>();
    flame = LanternLight->Object().Child(0)->Find<MeshView>();
    // The authored oil and brightness are what a refill restores. Both are read before Fill, which
    // needs them, and before SetIntensity(0) overwrites the light.
    defaultOilPercentagle = oilPercentage;
    fullIntnesity = LanternLight->intensity;
    FlameTint = flame->GetMaterial().GetColor(ColorString);
    Fill();
    SetIntensity(0);
}

void LanternItem::OnStart() {
    SetSpeeds(*clips);
}

void LanternItem::OnFrame() {
    CanReload = AcceptsOil();
    if (isSelected) {
        Burn();
        gameManager->UpdateLightPercent(oilPercentage / fullTank);
    } else if (!isSelecting) {
        // PutAway and OnSwitcherDeactivate leave the model active and clear both flags; it
        // disappears here.
        LanternLight->Object().SetActive(false);
        LanternGO->SetActive(false);
    }
}

void LanternItem::Burn() {
    if (oilPercentage == 0) return;
    oilPercentage -= FractionOf(FrameTime(), oilLifeInSec) * fullTank;
    oilPercentage = oilPercentage > lastDrop ? std::min(oilPercentage, fullTank) : 0;
    // The threshold does not drop under 0, so the last step falls when the oil runs out. From 100
    // with a lightReductionRate of 10 the steps come at 90, 80 and so on down to 0, each taking
    // 0.1 off the intensity.
    if (oilPercentage <= std::max(reductionFactor, 0.f)) StepDown();
}

void LanternItem::StepDown() {
    reductionFactor -= lightReductionRate;
    reduceIntensity = std::max(reduceIntensity - lightReductionRate / fullTank, 0.f);
    if (!IsSteady() || refill.IsRunning()) return;
    step.Stop();
    step = Start(FadeTo(StepLevel(), stepDownSpeed));
}

float LanternItem::StepLevel() const {
    // Rounds to hundredths, so 0.8999 left by repeated subtraction becomes 0.9.
    return std::round(reduceIntensity * 100) / 100;
}

Routine LanternItem::FadeTo(float intensity, float speed) {
    // A speed of 0 or less would never arrive, so it skips the loop and the level is set at once.
    while (speed > 0 && LanternLight->intensity != intensity) {
        SetIntensity(MoveTowards(LanternLight->intensity, intensity, FrameTime() * speed));
        co_await NextFrame{};
    }
    SetIntensity(intensity);
}

void LanternItem::SetIntensity(float intensity) {
    LanternLight->intensity = FlameTint.a = intensity;
    flame->OwnMaterial().SetColor(ColorString, FlameTint);
}

void LanternItem::OnSwitcherSelect() {
    if (!isSelected && !isSelecting && !clips->IsPlaying()) Start(Draw());
}

Routine LanternItem::Draw() {
    // Set before the first wait, or OnFrame would hide the model while the light is still coming
    // up.
    isSelecting = true;
    Show();
    clips->Play(DrawAnim);
    PlaySound(ShowSound, ShowVolume);
    co_await FadeTo(oldIntensity, hideIntensitySpeed);
    isSelected = true;
    isSelecting = false;
}

void LanternItem::OnSwitcherDeselect() {
    if ((!isSelected && !isSelecting) || clips->IsPlaying() || refill.IsRunning() || putAway.IsRunning()) return;
    // Has to be read before PutAway fades the light to 0, or the next Draw would fade up to
    // darkness.
    if (IsSteady()) oldIntensity = LanternLight->intensity;
    StopRoutines();
    putAway = Start(PutAway());
}

Routine LanternItem::PutAway() {
    PlaySound(HideSound, HideVolume);
    gameManager->ShowLightPercentagle(oilPercentage / fullTank, false, OilIcon);
    clips->Play(HideAnim);
    co_await FadeTo(0, hideIntensitySpeed);
    co_await ClipEnd(clips);
    // The flags stay set until the clip ends, which keeps the model visible through the hiding
    // movement.
    isSelected = isSelecting = false;
}

void LanternItem::OnSwitcherActivate() {
    Show();
    clips->Play(IdleAnim);
    SetIntensity(oldIntensity);
    isSelected = true;
}

void LanternItem::OnSwitcherDeactivate() {
    if (IsSteady()) oldIntensity = LanternLight->intensity;
    // That oil has already left the inventory.
    if (refill.IsRunning()) Fill();
    // Comes after the refill check, which needs that routine still running, and before the light
    // is put out, so that no fade raises it again.
    StopRoutines();
    SetIntensity(0);
    gameManager->ShowLightPercentagle(oilPercentage / fullTank, false, OilIcon);
    isSelected = isSelecting = false;
}

void LanternItem::Show() {
    if (useHingeJoint && hingeLantern) SeatHinge();
    LanternGO->SetActive(true);
    LanternLight->Object().SetActive(true);
    gameManager->ShowLightPercentagle(oilPercentage / fullTank, true, OilIcon);
}

/// Hangs it as it hung the first time, whatever swing it was put away in.
void LanternItem::SeatHinge() {
    SceneObject& hung = hingeLantern->Object();
    // The first showing only records the pose; the second puts it back and shifts the limits. With
    // limits of -30 to 30 and a secondDrawDiff of 5 they become -35 to 25, and limitsFixed keeps
    // later showings from shifting them further.
    if (!defaultHinge) {
        defaultHinge = {hung.LocalPosition(), hung.LocalEulerAngles()};
        return;
    }
    hung.SetLocalPosition(defaultHinge->Position);
    hung.SetLocalEulerAngles(defaultHinge->Rotation);
    if (std::exchange(limitsFixed, true)) return;
    const Hinge::Limits limits = hingeLantern->GetLimits();
    hingeLantern->SetLimits({limits.min - secondDrawDiff, limits.max - secondDrawDiff});
}

void LanternItem::Reload() {
    if (AcceptsOil()) refill = Start(Refill());
}

Routine LanternItem::Refill() {
    // A step still fading would pull the light down against the fade to fullIntnesity below.
    step.Stop();
    clips->Play(ReloadAnim);
    co_await Seconds{timeWaitToReload};
    PlaySound(ReloadOilSound, ReloadVolume);
    co_await FadeTo(fullIntnesity, oilReloadSpeed);
    // The oil counts as refilled only now; OnSwitcherDeactivate and OnSave cover an earlier end by
    // asking whether refill is running.
    Fill();
}

void LanternItem::Fill() {
    oilPercentage = defaultOilPercentagle;
    reductionFactor = oilPercentage - lightReductionRate;
    oldIntensity = reduceIntensity = fullIntnesity;
}

void LanternItem::PlaySound(const Asset<AudioClip>& clip, float volume) const {
    if (const Ref<SoundSource> source = LanternGO->Find<SoundSource>()) source->PlayOneShot(clip, volume);
}

void LanternItem::OnSave(Json& block) {
    const auto write = [this, &block](float oil, float intensity) {
        block.Set("lightPercentage", oil);
        block.Set("lightIntensity", intensity);
        block.Set("flameAlpha", FlameTint.a);
    };
    // The oil that is going in has already left the inventory.
    if (refill.IsRunning()) return write(defaultOilPercentagle, fullIntnesity);
    // A step down only eases the light for a moment, and what is loaded is where the next step starts from.
    const float now = step.IsRunning() ? StepLevel() : LanternLight->intensity;
    write(oilPercentage, IsSteady() ? now : oldIntensity);
}

void LanternItem::OnLoad(const SavedBlock& block) {
    constexpr float greatestIntensity = 100;
    block.ReadInRange("flameAlpha", FlameTint.a, -1, greatestIntensity);
    block.ReadInRange("lightPercentage", oilPercentage, 0, fullTank);
    if (block.ReadInRange("lightIntensity", oldIntensity, 0, greatestIntensity)) reduceIntensity = oldIntensity;
    // The threshold is not saved but rebuilt from the oil: 47 with a rate of 10 puts the next step
    // at 37.
    reductionFactor = oilPercentage - lightReductionRate;
}
