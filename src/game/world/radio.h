#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"
#include "game/world/lamp_colors.h"

/// A looping sound that the player switches on and off.
class Radio : public Component, public ISaveable {
public:
    Ref<SoundSource> radioAudioSource;
    Asset<AudioClip> pushButton;
    Ref<MeshView> meshRenderer;  ///< Glows in one of the two colours, as does the light.
    Ref<Light> PowerLight;
    Color OnColor = lamp::green;
    Color OffColor = lamp::red;
    Ref<ClipPlayer> m_animation;
    std::string OnAnimation, OffAnimation;
    bool isOn = false;

    static void Describe(Type<Radio>& type);

    void UseObject();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnStart() override;
    void Switch(bool on);
    void ShowState() const;
};
