#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

class Electricity;

/// A lamp that the player switches, or a wall switch that others follow.
class InteractiveLight : public Component, public ISaveable {
public:
    enum class InteractType { Lamp, Switch };
    enum class LightType { Normal, Animation };

    InteractType interactType = InteractType::Lamp;
    LightType lightType = LightType::Normal;
    Ref<Light> lightObj;        ///< By default the first below this object. It starts switched as this is authored.
    Ref<MeshView> emissionObj;  ///< By default this object's.
    Ref<Electricity> electricity;
    std::string emissionKeyword = "_EMISSION";
    std::string emissionString = "_EmissionColor";

    Ref<ClipPlayer> animationObj;
    std::string animationName;  ///< Runs while a lamp is on.
    std::string switchOnAnim, switchOffAnim;
    Asset<AudioClip> SwitchOn, SwitchOff;
    float volume = 1;

    bool isPoweredOn = false;

    static void Describe(Type<InteractiveLight>& type);

    void UseObject();
    void SwitchLight();
    /// Ends a light's animation for good.
    void ToNormalType(bool lightEnb);

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool HasSupply() const;
    void Animate(bool on);
    void ResumeAnimation();
    void UpdateLamp();
    void Shine(bool on);

    bool defaultPower = false;  ///< Where the switch stands, whatever the supply does.
};
