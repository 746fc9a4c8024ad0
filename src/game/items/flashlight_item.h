#pragma once

#include "game/items/held_light_clips.h"
#include "game/items/switcher_behaviour.h"
#include "game/save/saveable.h"

class Duskard_GameManager;

/// A flashlight that dims in steps as its battery runs down. Its draw and reload clips call `Event_FlashlightOn`, and
/// none of its clips may loop. Charges are percentages.
class FlashlightItem : public SwitcherBehaviour, public ISaveableArmsItem, public HeldLightClips {
public:
    Ref<SceneObject> FlashlightGO;  ///< The model, with its clips.
    Ref<Light> LightObject;
    Ref<SoundSource> audioSource;
    Asset<AudioClip> ClickSound;

    bool InfiniteBattery = false;
    float intensityMultiplier = 5;  ///< The intensity on a full battery.
    float batteryLifeInSec = 300;
    float batteryPercentage = 100;
    float canReloadPercent = 0;

    bool enableExtra = true;  ///< Use the two clips below.
    std::string ScareAnim, NoPowerAnim;
    float ScareAnimSpeed = 1;
    float NoPowerAnimSpeed = 1;
    bool useCommonItem = false;  ///< No bar and no dimming.

    bool CanReload = false;  ///< The inventory reads it by name, and spends a battery when it is set.

    static void Describe(Type<FlashlightItem>& type);

    void OnSwitcherSelect() override;
    void OnSwitcherDeselect() override;
    void OnSwitcherActivate() override;
    void OnSwitcherDeactivate() override;

    void Reload();
    /// Flips the switch.
    void Event_FlashlightOn();
    void Event_Scare();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine Draw();
    Routine PutAway();
    Routine ChangeBattery();
    void Show();
    void HideBar();
    void Switch(bool on);
    void Dim();
    bool IsSteady() const { return isSelected && !isReloading && !handling.IsRunning(); }
    bool AcceptsBattery() const;
    bool ShowsCharge() const { return !InfiniteBattery && !useCommonItem; }

    Ref<Duskard_GameManager> gameManager;
    Ref<ClipPlayer> clips;
    RoutineHandle handling;  ///< Drawing it or putting it away.
    float defaultLightPercentagle = 0;
    bool isOn = false;
    bool isSelected = false;
    bool isReloading = false;
    bool noPower = false;
    bool scare = false;
};
