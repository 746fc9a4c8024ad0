/*
 * Runs a melee weapon from draw to blow. The switcher's calls start Draw or PutAway, which play a
 * clip and change isSelected and isHideAnim around it, or they switch the weapon at once. OnFrame
 * asks CanSwing before the Fire input may start a Swing, which casts a ray through the middle of
 * the view and leaves Blow to deal damage, push the body and mark the surface after a delay. One
 * clip player ties these together: while it plays, new draws, swings and put-aways are refused.
 */
#include "game/items/melee_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/random_item.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/inventory.h"
#include "game/player/player_controller.h"
#include "game/save/saved_block.h"

namespace {

// A HitForce of 20 thus pushes with 200 newtons.
constexpr float newtonsPerHitForce = 10;

bool IsExaminable(const SceneObject& object) {
    const Ref<InteractiveItem> item = object.Find<InteractiveItem>();
    return item && item->examineType != InteractiveItem::ExamineType::None;
}

}  // namespace

void MeleeController::Describe(Type<MeleeController>& type) {
    type.Extends<SwitcherBehaviour>();
    type.Field("surfaceID", &MeleeController::surfaceID);
    type.Field("surfaceDetails", &MeleeController::surfaceDetails);
    type.Field("defaultSurfaceID", &MeleeController::defaultSurfaceID);
    type.Field("HitLayer", &MeleeController::HitLayer);
    type.Field("HitDistance", &MeleeController::HitDistance);
    type.Field("HitForce", &MeleeController::HitForce);
    type.Field("HitWaitDelay", &MeleeController::HitWaitDelay);
    type.Field("AttackDamage", &MeleeController::AttackDamage);
    type.Field("ItemInventoryID", &MeleeController::ItemInventoryID);
    type.Field("SwayKickback", &MeleeController::SwayKickback);
    type.Field("SwaySpeed", &MeleeController::SwaySpeed);
    type.Field("MeleeGO", &MeleeController::MeleeGO);
    type.Field("DrawAnim", &MeleeController::DrawAnim);
    type.Field("DrawSpeed", &MeleeController::DrawSpeed);
    type.Field("HideAnim", &MeleeController::HideAnim);
    type.Field("HideSpeed", &MeleeController::HideSpeed);
    type.Field("AttackAnim", &MeleeController::AttackAnim);
    type.Field("AttackSpeed", &MeleeController::AttackSpeed);
    type.Field("audioSource", &MeleeController::audioSource);
    type.Field("DrawSound", &MeleeController::DrawSound);
    type.Field("DrawVolume", &MeleeController::DrawVolume);
    type.Field("HideSound", &MeleeController::HideSound);
    type.Field("HideVolume", &MeleeController::HideVolume);
    type.Field("SwaySound", &MeleeController::SwaySound);
    type.Field("SwayVolume", &MeleeController::SwayVolume);
    type.Field("axeSprite", &MeleeController::axeSprite);
    type.State("isSelected", &MeleeController::isSelected);
    type.Operation("ShowMobileFire", &MeleeController::ShowMobileFire);
}

// MeleeGO must be set and carry a ClipPlayer, since clips is used unchecked from OnStart on.
void MeleeController::OnCreate() {
    clips = MeleeGO->Find<ClipPlayer>();
    scriptManager = ScriptManager::Instance();
    player = PlayerController::Instance();
    input = CrossPlatformInput::Instance();
    gameManager = Duskard_GameManager::Instance();
    inventory = Inventory::Instance();
}

void MeleeController::OnStart() {
    clips->SetSpeed(DrawAnim, DrawSpeed);
    clips->SetSpeed(HideAnim, HideSpeed);
    clips->SetSpeed(AttackAnim, AttackSpeed);
}

void MeleeController::OnFrame() {
    // Standing first, the hold-off is updated every frame; behind CanSwing it would miss the
    // frames when no swing is possible.
    if (holdOff.Update(scriptManager->ScriptGlobalState) && CanSwing() && input->GetInput<bool>("Fire")) Swing();
}

// No swing starts until the attack clip has ended, so its length and AttackSpeed set the pace.
bool MeleeController::CanSwing() const {
    const bool inHand = isSelected && !isHideAnim && inventory->CheckItemInventory(ItemInventoryID);
    return inHand && !wallHit && !isBlocked && !clips->IsPlaying();
}

void MeleeController::Swing() {
    Perform(AttackAnim, SwaySound, SwayVolume);
    Start(player->ApplyKickback(SwayKickback, SwaySpeed));
    const Ray ray = scriptManager->MainCamera->ViewportRay({0.5f, 0.5f});
    if (const std::optional<Hit> hit = CastRay(ray, HitDistance, HitLayer)) Start(Blow(*hit, ray.direction));
}

// Takes its arguments by value because it outlives Swing, whose own hit is gone by the time the
// wait ends.
Routine MeleeController::Blow(Hit hit, Vec3 direction) {
    co_await Seconds{HitWaitDelay};
    if (!hit.collider) co_return;
    // AttackDamage of (10, 20) gives 10 to 19.
    hit.Object().SendUpwards("ApplyDamage", {RandomInt(RoundToInt(AttackDamage.x), RoundToInt(AttackDamage.y))});
    if (const Ref<Body> body = hit.collider->AttachedBody()) {
        body->AddForceAt(direction * (HitForce * newtonsPerHitForce), hit.point);
    }

    // Damage and push are done by now; without a table only the mark and the impact sound are
    // lost.
    if (!surfaceDetails) co_return;
    const SurfaceDetails* surface = surfaceDetails->SurfaceAt(hit.Object(), hit.point, surfaceID);
    // A surface that no row fits takes the default row; if that index is out of range too, there
    // is neither mark nor sound.
    if (!surface) surface = surfaceDetails->Row(defaultSurfaceID);
    if (surface) SpawnHitmark(hit, *surface);
}

void MeleeController::SpawnHitmark(const Hit& hit, const SurfaceDetails& surface) const {
    const Asset<AudioClip> impact = RandomItem(surface.MeleemarkImpact);
    // Without a mark the impact is still heard, but from the object's position.
    if (IsExaminable(hit.Object()) || !surface.SurfaceMeleemark || !surface.allowImpactMark) {
        PlayAt(impact, hit.Object().Position(), surface.ImpactVolume);
        return;
    }

    SceneObject& mark = Instantiate(surface.SurfaceMeleemark,
                                    {.position = hit.point, .rotation = RotationBetween(axis::up, hit.normal)});
    // Turns the mark about the surface normal until its +z faces the camera's side. An eye at
    // local x 1, z 1 gives atan2(1, 1), so 45 degrees. The normal is the mark's own +y, so the
    // tilt set above is kept.
    const Vec3 eye = mark.PointToLocal(scriptManager->MainCamera->Position());
    mark.SetRotation(AngleAxis(std::round(Degrees(std::atan2(eye.x, eye.z))), hit.normal) * mark.Rotation());
    mark.SetParent(hit.Object());

    if (const Ref<SoundSource> source = mark.Find<SoundSource>(); source && impact) {
        source->clip = impact;
        source->volume = surface.ImpactVolume;
        source->Play();
    }
}

void MeleeController::OnSwitcherSelect() {
    if (!clips->IsPlaying() && !isSelected) Start(Draw());
}

// isSelected is set only after the clip, which keeps CanSwing and OnSwitcherDeselect from acting
// on a half-drawn weapon.
Routine MeleeController::Draw() {
    Show(true);
    Perform(DrawAnim, DrawSound, DrawVolume);
    co_await ClipEnd(clips);
    isSelected = true;
}

void MeleeController::OnSwitcherDeselect() {
    if (!clips->IsPlaying() && isSelected && !isHideAnim) Start(PutAway());
}

Routine MeleeController::PutAway() {
    // The Fire button and MeleeInArms go before the clip starts, not when it ends.
    Announce(false);
    isHideAnim = true;
    Perform(HideAnim, HideSound, HideVolume);
    co_await ClipEnd(clips);
    // Must stay last: it stops this component's routines, this one included.
    OnSwitcherDeactivate();
}

void MeleeController::OnSwitcherActivate() {
    Show(true);
    isSelected = true;
}

void MeleeController::OnSwitcherDeactivate() {
    // Also drops a blow still waiting out HitWaitDelay.
    StopRoutines();
    isSelected = isHideAnim = false;
    Show(false);
}

void MeleeController::Show(bool shown) {
    MeleeGO->SetActive(shown);
    Announce(shown);
}

void MeleeController::Announce(bool inArms) {
    ShowMobileFire(inArms);
    gameManager->MeleeInArms = inArms;
}

void MeleeController::ShowMobileFire(bool show) {
    if (!input->mobileInput || !input->Fire) return;
    if (show && input->Fire->buttonImage) input->Fire->buttonImage->sprite = axeSprite;
    // Hiding is unconditional, but the button is not brought up while the mobile inventory is
    // open.
    if (!show || !gameManager->MobileInventoryShow) input->Fire->Object().SetActive(show);
}

void MeleeController::Perform(const std::string& clip, const Asset<AudioClip>& sound, float volume) {
    clips->Play(clip);
    if (audioSource) audioSource->PlayOneShot(sound, volume);
}

// Rounded as Blow rounds, so a damage of 12.6 is saved as 13 and hits the same after loading.
void MeleeController::OnSave(Json& block) {
    Json& damage = block.Set("attack_damage", Json::Object());
    damage.Set("x", RoundToInt(AttackDamage.x));
    damage.Set("y", RoundToInt(AttackDamage.y));
}

void MeleeController::OnLoad(const SavedBlock& block) {
    constexpr float greatestDamage = 1e6f;
    const SavedBlock damage = block["attack_damage"];
    damage.ReadInRange("x", AttackDamage.x, 0, greatestDamage);
    damage.ReadInRange("y", AttackDamage.y, 0, greatestDamage);
}
