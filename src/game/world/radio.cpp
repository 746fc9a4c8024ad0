/*
 * Keeps a looping sound, an optional animation, a glowing mesh and an optional lamp in step with
 * `isOn`. A press, a loaded state and a start in the on state all go through Switch, which stores
 * the state first because ShowState picks the colour from it.
 */
#include "game/world/radio.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "game/save/saved_block.h"

void Radio::Describe(Type<Radio>& type) {
    type.Field("radioAudioSource", &Radio::radioAudioSource);
    type.Field("pushButton", &Radio::pushButton);
    type.Field("meshRenderer", &Radio::meshRenderer);
    type.Field("PowerLight", &Radio::PowerLight);
    type.Field("OnColor", &Radio::OnColor);
    type.Field("OffColor", &Radio::OffColor);
    type.Field("m_animation", &Radio::m_animation);
    type.Field("OnAnimation", &Radio::OnAnimation);
    type.Field("OffAnimation", &Radio::OffAnimation);
    type.Field("isOn", &Radio::isOn);
    type.Operation("UseObject", &Radio::UseObject);
}

void Radio::OnStart() {
    meshRenderer->OwnMaterial().SetKeyword(Material::emissionKeyword, true);
    radioAudioSource->loop = true;
    radioAudioSource->spatialBlend = 1;
    // The lamp stays enabled while the radio is off; only its colour tells the two states apart.
    if (PowerLight) PowerLight->SetEnabled(true);
    // A radio that starts off only gets its colour, since Switch(false) would also play the off
    // animation.
    isOn ? Switch(true) : ShowState();
}

void Radio::UseObject() {
    constexpr float buttonVolume = 0.3f;
    PlayAt(pushButton, Position(), buttonVolume);
    Switch(!isOn);
}

void Radio::Switch(bool on) {
    isOn = on;
    on ? radioAudioSource->Play() : radioAudioSource->Pause();
    if (m_animation) m_animation->Play(on ? OnAnimation : OffAnimation);
    ShowState();
}

void Radio::ShowState() const {
    const Color color = isOn ? OnColor : OffColor;
    meshRenderer->OwnMaterial().emission = color;
    if (PowerLight) PowerLight->color = color;
}

void Radio::OnSave(Json& block) {
    block.Set("isOn", isOn);
}

// Without a saved value the radio keeps the state it has.
void Radio::OnLoad(const SavedBlock& block) {
    if (const auto on = block.Get<bool>("isOn")) Switch(*on);
}
