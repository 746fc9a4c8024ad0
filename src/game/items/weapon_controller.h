#pragma once

#include "game/items/input_hold_off.h"
#include "game/items/surface_details.h"
#include "game/items/switcher_behaviour.h"
#include "game/save/saveable.h"
#include "game/world/animator_state_change.h"

class Duskard_GameManager;
class Inventory;
class PlayerFunctions;
class ScriptManager;

namespace engine {
struct Hit;
}

/// A firearm. Its model carries an animator that reports the states "Draw", "Hide" and "Reload". It reloads by itself,
/// from the inventory, when its magazine is empty.
class WeaponController : public SwitcherBehaviour, public ISaveableArmsItem, public IOnAnimatorState {
public:
    enum class WeaponType { Semi, Auto, Shotgun };
    /// Who plays the sound of reloading.
    enum class ReloadSound { None, Script, Animation };

    WeaponType weaponType = WeaponType::Semi;
    int weaponID = 0;  ///< Its inventory item, whose amount shows the magazine.
    int bulletsID = 0;
    LayerMask layerMask;
    int weaponDamage = 20;   ///< Of each pellet.
    float shootRange = 250;  ///< Metres.
    float hitforce = 20;     ///< Newtons, for one physics step.
    float fireRate = 0.1f;   ///< Seconds between shots.
    float recoil = 0.1f;     ///< The greatest spread, in metres per metre.

    LayerMask soundReactionMask;
    float soundReactionRadius = 20;
    bool enableSoundReaction = false;

    Vec3 aimPosition;        ///< Of the model.
    float aimSpeed = 0.25f;  ///< Per second.
    float zoomFOVSmooth = 10;
    float unzoomFOVSmooth = 5;
    int FOV = 40;

    SurfaceID surfaceID = SurfaceID::Texture;
    Asset<SurfaceDetailsScriptable> surfaceDetails;
    std::string FleshTag = "Flesh";
    int defaultSurfaceID = 0;

    int carryingBullets = 0;  ///< Follows the inventory.
    int bulletsInMag = 0;
    int bulletsPerMag = 0;
    int bulletsPerShot = 1;  ///< Pellets; only a shotgun has several.
    bool keepReloadMagBullets = false;

    Ref<SceneObject> kickGO;
    float kickUp = 0.5f;  ///< Degrees, like the next.
    float kickSideways = 0.5f;
    Vec3 muzzleRotation;  ///< The axis about which each flash is turned at random.
    Ref<MeshView> muzzleFlash;
    Ref<Light> muzzleLight;

    /// The animator's triggers.
    std::string hideAnim = "Hide";
    std::string fireAnim = "Fire";
    std::string reloadAnim = "Reload";

    Ref<SoundSource> aSource;
    ReloadSound reloadSound = ReloadSound::Script;
    Asset<AudioClip> soundDraw, soundFire, soundEmpty, soundReload;
    float volumeDraw = 1;
    float volumeFire = 1;
    float volumeEmpty = 1;
    float volumeReload = 1;

    static void Describe(Type<WeaponController>& type);

    void OnSwitcherSelect() override;
    void OnSwitcherDeselect() override;
    void OnSwitcherActivate() override;
    void OnSwitcherDeactivate() override;
    void OnSwitcherDisable(bool isGrabbed) override { isBlocked = isGrabbed; }
    void OnSwitcherWallHit(bool hit) override;

    /// Toggles aiming, for an on-screen button that is not also the "Zoom" action's.
    void MobileZoom() { zoomControl = !zoomControl; }
    /// The weapon shows its on-screen buttons by itself, so there is nothing to do.
    void ShowZoomFire(bool) {}

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;
    void OnStateEnter(const StateInfo& state, const std::string& name) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ReadInput();
    void MirrorInventory();
    void UpdateHud();
    bool IsReady() const;
    void Aim();

    Routine Draw();
    Routine PutAway();
    Routine Reload();
    Routine StateEntry(std::string_view name);
    void ClearState();
    void ShowHud(bool show);
    void TakeOverZoom();
    void GiveBackZoom();
    void ShowAiming(bool aiming);
    void PlaySound(const Asset<AudioClip>& clip, float volume);

    void PullTrigger();
    void FireOneBullet();
    void FirePellet();
    const SurfaceDetails* SurfaceOf(const Hit& hit) const;
    void ShowBulletMark(const Hit& hit);
    void Kick();
    void StartMuzzleFlash();
    void FadeMuzzleFlash();
    void ShowMuzzleFlash(bool show);

    Ref<ScriptManager> scriptManager;
    Ref<CrossPlatformInput> input;
    Ref<Duskard_GameManager> gameManager;
    Ref<Inventory> inventory;
    Ref<PlayerFunctions> playerFunctions;
    Ref<SceneObject> player;
    Ref<SceneObject> weaponRoot;
    Ref<Animator> animator;

    InputHoldOff holdOff;
    bool fireControl = false;
    bool reloadControl = false;
    bool zoomControl = false;
    float conflictTime = 0;  ///< Seconds for which a control shared with examining still belongs to that.
    float fireTime = 0;      ///< Seconds until the next shot.
    float muzzleTime = 0;    ///< Seconds that the flash has shown.
    bool canFire = false;
    bool fireOnce = false;  ///< This press has had its shot.

    Vec3 hipPosition;
    bool isSelected = false;
    bool isHideAnim = false;
    bool isBlocked = false;
    bool isReloading = false;
    bool isAiming = false;
    bool wallHit = false;
    bool uiShown = false;

    std::string stateName;  ///< The animator's last report,
    float stateTime = 0;    ///< and that state's length.
};
