/*
 * Runs a gun in the player's hands: drawing, aiming, reloading, its ammunition display and its
 * saved state. Each frame OnFrame reads the input into control flags, exchanges bullet counts with
 * the inventory and refreshes the display; only when IsReady agrees does it go on to the trigger,
 * a reload and the aim. Draw, Reload and PutAway are routines that follow the animator: StateEntry
 * waits until OnStateEnter has stored the expected state name, stateTime then gives the length to
 * wait, and ClearState wipes both for the next use. OnSwitcherDeactivate can cut these short.
 */
#include "game/items/weapon_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/devices.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/inventory/inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_functions.h"
#include "game/save/saved_block.h"

void WeaponController::Describe(Type<WeaponController>& type) {
    type.Extends<SwitcherBehaviour>();
    type.Field("weaponType", &WeaponController::weaponType);
    type.Field("weaponID", &WeaponController::weaponID);
    type.Field("bulletsID", &WeaponController::bulletsID);
    type.Field("layerMask", &WeaponController::layerMask);
    type.Field("weaponDamage", &WeaponController::weaponDamage);
    type.Field("shootRange", &WeaponController::shootRange);
    type.Field("hitforce", &WeaponController::hitforce);
    type.Field("fireRate", &WeaponController::fireRate);
    type.Field("recoil", &WeaponController::recoil);
    type.Field("soundReactionMask", &WeaponController::soundReactionMask);
    type.Field("soundReactionRadius", &WeaponController::soundReactionRadius);
    type.Field("enableSoundReaction", &WeaponController::enableSoundReaction);
    type.Field("aimPosition", &WeaponController::aimPosition);
    type.Field("aimSpeed", &WeaponController::aimSpeed);
    type.Field("zoomFOVSmooth", &WeaponController::zoomFOVSmooth);
    type.Field("unzoomFOVSmooth", &WeaponController::unzoomFOVSmooth);
    type.Field("FOV", &WeaponController::FOV);
    type.Field("surfaceID", &WeaponController::surfaceID);
    type.Field("surfaceDetails", &WeaponController::surfaceDetails);
    type.Field("FleshTag", &WeaponController::FleshTag);
    type.Field("defaultSurfaceID", &WeaponController::defaultSurfaceID);
    type.Field("carryingBullets", &WeaponController::carryingBullets);
    type.Field("bulletsInMag", &WeaponController::bulletsInMag);
    type.Field("bulletsPerMag", &WeaponController::bulletsPerMag);
    type.Field("bulletsPerShot", &WeaponController::bulletsPerShot);
    type.Field("keepReloadMagBullets", &WeaponController::keepReloadMagBullets);
    type.Field("kickGO", &WeaponController::kickGO);
    type.Field("kickUp", &WeaponController::kickUp);
    type.Field("kickSideways", &WeaponController::kickSideways);
    type.Field("muzzleRotation", &WeaponController::muzzleRotation);
    type.Field("muzzleFlash", &WeaponController::muzzleFlash);
    type.Field("muzzleLight", &WeaponController::muzzleLight);
    type.Field("hideAnim", &WeaponController::hideAnim);
    type.Field("fireAnim", &WeaponController::fireAnim);
    type.Field("reloadAnim", &WeaponController::reloadAnim);
    type.Field("aSource", &WeaponController::aSource);
    type.Field("reloadSound", &WeaponController::reloadSound);
    type.Field("soundDraw", &WeaponController::soundDraw);
    type.Field("volumeDraw", &WeaponController::volumeDraw);
    type.Field("soundFire", &WeaponController::soundFire);
    type.Field("volumeFire", &WeaponController::volumeFire);
    type.Field("soundEmpty", &WeaponController::soundEmpty);
    type.Field("volumeEmpty", &WeaponController::volumeEmpty);
    type.Field("soundReload", &WeaponController::soundReload);
    type.Field("volumeReload", &WeaponController::volumeReload);
    type.State("isSelected", &WeaponController::isSelected);
    type.State("isReloading", &WeaponController::isReloading);
    type.State("isAiming", &WeaponController::isAiming);
    type.State("zoomControl", &WeaponController::zoomControl);
    type.State("wallHit", &WeaponController::wallHit);
    type.State("uiShown", &WeaponController::uiShown);
    type.Operation("MobileZoom", &WeaponController::MobileZoom);
    type.Operation("ShowZoomFire", &WeaponController::ShowZoomFire);
}

// The inventory and the game manager may be absent, as their uses are guarded; the script manager,
// input and PlayerFunctions are used unchecked.
void WeaponController::OnCreate() {
    weaponRoot = Object().Child(0);
    animator = weaponRoot->Find<Animator>();
    scriptManager = ScriptManager::Instance();
    input = CrossPlatformInput::Instance();
    gameManager = Duskard_GameManager::Instance();
    inventory = Inventory::Instance();
    player = PlayerController::Instance()->Object();
    playerFunctions = scriptManager->GetScript<PlayerFunctions>();

    // Read before Aim can move the model; it is the position that aiming, hiding and deactivating
    // return to.
    hipPosition = weaponRoot->LocalPosition();
    fireTime = fireRate;
    ShowMuzzleFlash(false);
    // An authored bulletsPerShot counts for a shotgun only.
    if (weaponType != WeaponType::Shotgun) bulletsPerShot = 1;
}

void WeaponController::OnFrame() {
    if (holdOff.Update(scriptManager->ScriptGlobalState) && input->inputsLoaded) {
        ReadInput();
    } else {
        // Otherwise a trigger held when input stopped would stay pulled.
        fireControl = false;
    }
    // Runs even for a gun that is put away, and before the display, which shows the counts it
    // sets.
    if (inventory) MirrorInventory();
    if (gameManager && uiShown) UpdateHud();
    FadeMuzzleFlash();
    if (!IsReady()) return;

    PullTrigger();
    if (reloadControl && !isReloading && carryingBullets > 0 && bulletsInMag < bulletsPerMag) Start(Reload());
    Aim();
}

void WeaponController::ReadInput() {
    constexpr float conflictHoldTime = 0.3f;
    fireControl = input->GetInput<bool>("Fire");
    // Or zooming with empty hands would decide whether every weapon is drawn aimed, and the press that throws what
    // the player carries, while zooming is not allowed, would aim the gun once it is let go.
    const bool aims = weaponRoot->IsActiveSelf() && playerFunctions->zoomEnabled;
    const bool pressed = input->GetActionPressedOnce(*this, "Zoom");
    if (input->mobileInput) {
        // The on-screen button is a switch, since the finger that holds it cannot also look.
        if (pressed && aims) zoomControl = !zoomControl;
    } else {
        // Held, as the view's zoom is; only a press that could aim begins it.
        zoomControl = aims && input->GetInput<bool>("Zoom") && (zoomControl || pressed);
    }

    const bool examinable = scriptManager->IsExamineRaycast || scriptManager->IsGrabRaycast;
    if (examinable && input->IsControlsSame("Reload", "Examine")) {
        conflictTime = conflictHoldTime;
    } else if (conflictTime > 0) {
        conflictTime -= FrameTime();
    } else {
        reloadControl = bulletsInMag == 0;
    }
}

// The magazine is written out as the weapon's item amount, and the spare bullets are read in. With
// an inventory, carryingBullets is therefore overwritten each frame, and is 0 when the bullets are
// not carried.
void WeaponController::MirrorInventory() {
    if (inventory->CheckItemInventory(weaponID)) inventory->SetItemAmount(weaponID, bulletsInMag);
    carryingBullets = inventory->CheckItemInventory(bulletsID) ? inventory->GetItemAmount(bulletsID) : 0;
}

void WeaponController::UpdateHud() {
    gameManager->BulletsText->text = std::to_string(bulletsInMag);
    gameManager->MagazinesText->text = std::to_string(carryingBullets);
    // Repeated each frame, so the buttons return when the mobile inventory closes.
    if (input->mobileInput) gameManager->ShowMobileFireZoom(!gameManager->MobileInventoryShow);
    gameManager->AmmoUI->SetActive(!inventory || !inventory->isInventoryShown);
}

bool WeaponController::IsReady() const {
    const bool inHand = weaponRoot->IsActiveSelf() && isSelected && !isHideAnim;
    const bool free = scriptManager->ScriptEnabledGlobal && !wallHit && !isBlocked;
    return inHand && free && (Devices::Get().cursorLocked || input->mobileInput);
}

void WeaponController::Aim() {
    // Reloading lowers the gun but leaves zoomControl alone, so it comes back up afterwards if
    // that is still set.
    const bool wanted = zoomControl && !isReloading && playerFunctions->zoomEnabled;
    if (std::exchange(isAiming, wanted) == wanted) ShowAiming(isAiming);
    // Covers a share of the remaining way: at aimSpeed 5, a 0.02 s frame closes a tenth of the
    // gap.
    weaponRoot->SetLocalPosition(
        Lerp(weaponRoot->LocalPosition(), isAiming ? aimPosition : hipPosition, aimSpeed * FrameTime()));
}

void WeaponController::ShowAiming(bool aiming) {
    if (!gameManager) return;
    gameManager->Crosshair->SetEnabled(!aiming);
    gameManager->isWeaponZooming = aiming;
}

Routine WeaponController::Reload() {
    isReloading = true;
    if (reloadSound == ReloadSound::Script) PlaySound(soundReload, volumeReload);
    // With keepReloadMagBullets, 4 bullets in a magazine of 10 make this 6.
    const int wanted = bulletsPerMag - (keepReloadMagBullets ? bulletsInMag : 0);
    animator->SetTrigger(reloadAnim);
    co_await StateEntry("Reload");
    co_await Seconds{stateTime};

    // Nothing is taken until both waits are over, so a reload cut short by OnSwitcherDeactivate
    // costs no bullets.
    if (inventory) inventory->RemoveItemAmount(bulletsID, wanted);
    // carryingBullets is still the count that MirrorInventory read before the removal. With 4 of
    // 10 kept, 6 or more carried fill the magazine to 10, and 2 make it 4 + 2 = 6.
    bulletsInMag = carryingBullets >= wanted ? bulletsPerMag : bulletsInMag + carryingBullets;
    isReloading = reloadControl = canFire = false;
    ClearState();
}

// An active model means the gun is already drawn or being drawn, so a repeated call does nothing.
void WeaponController::OnSwitcherSelect() {
    if (!isSelected && !weaponRoot->IsActiveSelf()) Start(Draw());
}

Routine WeaponController::Draw() {
    weaponRoot->SetActive(true);
    co_await StateEntry("Draw");
    TakeOverZoom();
    ShowHud(true);
    PlaySound(soundDraw, volumeDraw);
    co_await Seconds{stateTime};
    // Set only now, so IsReady and OnSwitcherDeselect both hold off until the draw has finished.
    isSelected = true;
    ClearState();
}

// Refused during a draw, a reload or an earlier put-away; the caller has to ask again.
void WeaponController::OnSwitcherDeselect() {
    if (isSelected && !isReloading && !isHideAnim) Start(PutAway());
}

Routine WeaponController::PutAway() {
    isHideAnim = true;
    GiveBackZoom();
    ShowHud(false);
    // isHideAnim already keeps Aim from running, so an aimed gun would otherwise hide from its
    // aiming position.
    weaponRoot->SetLocalPosition(hipPosition);
    animator->SetTrigger(hideAnim);
    co_await StateEntry("Hide");
    co_await Seconds{stateTime};
    // Last, since it stops this routine too.
    OnSwitcherDeactivate();
}

void WeaponController::OnSwitcherActivate() {
    weaponRoot->SetActive(true);
    TakeOverZoom();
    ShowHud(true);
    isSelected = true;
    ClearState();
}

void WeaponController::OnSwitcherDeactivate() {
    StopRoutines();
    // The stopped routines can no longer reset these flags; an isReloading left true would block
    // later reloads and put-aways.
    isSelected = isHideAnim = isReloading = false;
    ClearState();
    GiveBackZoom();
    ShowHud(false);
    weaponRoot->SetLocalPosition(hipPosition);
    weaponRoot->SetActive(false);
}

void WeaponController::OnSwitcherWallHit(bool hit) {
    wallHit = hit;
    playerFunctions->wallHit = hit;
}

// Name and length are stored together, so once StateEntry returns, stateTime belongs to the state
// it waited for.
void WeaponController::OnStateEnter(const StateInfo& state, const std::string& name) {
    stateName = name;
    stateTime = state.length;
}

// The name is compared again after each frame, so its text must outlive the wait; the literals
// passed here do.
Routine WeaponController::StateEntry(std::string_view name) {
    while (stateName != name) co_await NextFrame{};
}

// Without this, a second reload could find the last one's name still stored and skip its wait.
void WeaponController::ClearState() {
    stateName.clear();
    stateTime = 0;
}

// uiShown also turns UpdateHud on and off; without a game manager it is left as it was.
void WeaponController::ShowHud(bool show) {
    if (!gameManager) return;
    gameManager->AmmoUI->SetActive(show);
    gameManager->ShowMobileFireZoom(show);
    uiShown = show;
}

void WeaponController::TakeOverZoom() {
    playerFunctions->ZoomFOV = static_cast<float>(FOV);
    playerFunctions->ZoomSmooth = zoomFOVSmooth;
    playerFunctions->UnzoomSmooth = unzoomFOVSmooth;
}

void WeaponController::GiveBackZoom() {
    playerFunctions->ResetDefaults();
    playerFunctions->wallHit = false;
    ShowAiming(false);
}

void WeaponController::PlaySound(const Asset<AudioClip>& clip, float volume) {
    if (!aSource || !clip) return;
    aSource->clip = clip;
    aSource->volume = volume;
    aSource->Play();
}

// carryingBullets is not saved, as MirrorInventory reads it back from the inventory.
void WeaponController::OnSave(Json& block) {
    block.Set("bulletsInMag", bulletsInMag);
    block.Set("uiShown", uiShown);
    block.Set("weapon_damage", weaponDamage);
}

void WeaponController::OnLoad(const SavedBlock& block) {
    constexpr int greatest = 1'000'000;
    block.ReadInRange("bulletsInMag", bulletsInMag, 0, greatest);
    block.ReadInRange("weapon_damage", weaponDamage, 0, greatest);
    // Can only bring the display up: a missing or false value leaves it as it is.
    if (block.Get<bool>("uiShown").value_or(false)) ShowHud(true);
}
