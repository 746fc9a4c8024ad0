#pragma once

#include "engine/physics/casts.h"
#include "game/items/input_hold_off.h"
#include "game/items/surface_details.h"
#include "game/items/switcher_behaviour.h"
#include "game/save/saveable.h"

class Duskard_GameManager;
class Inventory;
class PlayerController;
class ScriptManager;

/// A weapon that is swung. What it hits is settled as the swing starts.
class MeleeController : public SwitcherBehaviour, public ISaveable {
public:
    SurfaceID surfaceID = SurfaceID::Texture;
    Asset<SurfaceDetailsScriptable> surfaceDetails;
    int defaultSurfaceID = 0;

    LayerMask HitLayer;
    float HitDistance = 0;   ///< Metres.
    float HitForce = 0;      ///< Tens of newtons, for one physics step.
    float HitWaitDelay = 0;  ///< Seconds into the swing at which the blow lands.
    Vec2 AttackDamage;       ///< Whole numbers, from x up to but not including y.
    int ItemInventoryID = 0;

    Vec3 SwayKickback;       ///< Euler angles by which the view follows the swing.
    float SwaySpeed = 0.1f;  ///< Seconds.

    Ref<SceneObject> MeleeGO;  ///< The model, with its clips.
    std::string DrawAnim, HideAnim, AttackAnim;
    float DrawSpeed = 1;
    float HideSpeed = 1;
    float AttackSpeed = 1;

    Ref<SoundSource> audioSource;
    Asset<AudioClip> DrawSound, HideSound, SwaySound;
    float DrawVolume = 1;
    float HideVolume = 1;
    float SwayVolume = 1;
    Asset<Texture> axeSprite;  ///< For the on-screen Fire button.

    static void Describe(Type<MeleeController>& type);

    void OnSwitcherSelect() override;
    void OnSwitcherDeselect() override;
    void OnSwitcherActivate() override;
    void OnSwitcherDeactivate() override;
    void OnSwitcherDisable(bool isGrabbed) override { isBlocked = isGrabbed; }
    void OnSwitcherWallHit(bool hit) override { wallHit = hit; }

    void ShowMobileFire(bool show);

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine Draw();
    Routine PutAway();
    void Show(bool shown);
    void Announce(bool inArms);
    void Perform(const std::string& clip, const Asset<AudioClip>& sound, float volume);

    bool CanSwing() const;
    void Swing();
    Routine Blow(Hit hit, Vec3 direction);
    void SpawnHitmark(const Hit& hit, const SurfaceDetails& surface) const;

    Ref<ScriptManager> scriptManager;
    Ref<PlayerController> player;
    Ref<CrossPlatformInput> input;
    Ref<Duskard_GameManager> gameManager;
    Ref<Inventory> inventory;
    Ref<ClipPlayer> clips;
    InputHoldOff holdOff;
    bool isSelected = false;
    bool isHideAnim = false;
    bool isBlocked = false;
    bool wallHit = false;
};
