#pragma once

#include "game/items/held_light_clips.h"
#include "game/items/switcher_behaviour.h"
#include "game/save/saveable.h"

class Duskard_GameManager;

namespace engine {
class Hinge;
}

/// An oil lantern that burns while it is held. Each percent of oil is worth 0.01 of intensity, so author its light at
/// about 1. None of its clips may loop.
class LanternItem : public SwitcherBehaviour, public ISaveableArmsItem, public HeldLightClips {
public:
    struct HingeData {
        Vec3 Position;
        Vec3 Rotation;
    };

    Ref<SceneObject> LanternGO;  ///< The model, with its clips and its sound source.
    Ref<Light> LanternLight;     ///< Its first child is the flame.
    std::string ColorString = "_Color";
    Asset<Texture> OilIcon;  ///< Beside the bar, in place of its usual one.

    float oilLifeInSec = 300;
    float oilPercentage = 100;
    float lightReductionRate = 5;  ///< Percent of oil between two steps down of the light.
    float canReloadPercent = 0;
    float hideIntensitySpeed = 0;  ///< Intensity a second, when drawn and put away.
    float oilReloadSpeed = 0;      ///< And when refilled.
    float timeWaitToReload = 0;    ///< Seconds into the reload clip at which the oil flows.

    bool useHingeJoint = false;
    Ref<Hinge> hingeLantern;
    float secondDrawDiff = 0;  ///< Degrees taken off both limits at the second draw.

    Asset<AudioClip> ShowSound, HideSound, ReloadOilSound;
    float ShowVolume = 0;
    float HideVolume = 0;
    float ReloadVolume = 0;

    bool CanReload = false;  ///< The inventory reads it by name, and spends oil when it is set.

    static void Describe(Type<LanternItem>& type);

    void OnSwitcherSelect() override;
    void OnSwitcherDeselect() override;
    void OnSwitcherActivate() override;
    void OnSwitcherDeactivate() override;

    void Reload();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine Draw();
    Routine PutAway();
    Routine Refill();
    Routine FadeTo(float intensity, float speed);
    void SetIntensity(float intensity);
    void Show();
    void SeatHinge();
    void Burn();
    void StepDown();
    /// The intensity that the last step down settles at.
    float StepLevel() const;
    void Fill();
    void PlaySound(const Asset<AudioClip>& clip, float volume) const;
    bool IsSteady() const { return isSelected && !putAway.IsRunning(); }
    bool AcceptsOil() const { return IsSteady() && !refill.IsRunning() && oilPercentage < canReloadPercent; }

    Ref<Duskard_GameManager> gameManager;
    Ref<ClipPlayer> clips;
    Ref<MeshView> flame;
    RoutineHandle putAway;
    RoutineHandle refill;
    RoutineHandle step;
    bool isSelected = false;
    bool isSelecting = false;

    float reductionFactor = 0;  ///< The oil at which the light next steps down.
    float reduceIntensity = 0;  ///< What it last stepped down to.
    float oldIntensity = 0;     ///< What it returns to when drawn.
    float fullIntnesity = 0;
    float defaultOilPercentagle = 0;
    Color FlameTint;

    std::optional<HingeData> defaultHinge;
    bool limitsFixed = false;
};
