/*
 * Runs a lamp or a wall switch, with or without a power supply. isPoweredOn is the working state,
 * while defaultPower keeps the position last chosen, whatever the supply does. UseObject checks
 * the supply and goes on to SwitchLight, which flips both flags; for a lamp, OnFrame then brings
 * the light and its glow into line. Animated lights also go through Animate, on a flip and again
 * after a load.
 */
#include "game/items/interactive_light.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/save/saved_block.h"
#include "game/world/electricity.h"

void InteractiveLight::Describe(Type<InteractiveLight>& type) {
    type.Field("interactType", &InteractiveLight::interactType);
    type.Field("lightType", &InteractiveLight::lightType);
    type.Field("lightObj", &InteractiveLight::lightObj);
    type.Field("emissionObj", &InteractiveLight::emissionObj);
    type.Field("electricity", &InteractiveLight::electricity);
    type.Field("emissionKeyword", &InteractiveLight::emissionKeyword);
    type.Field("emissionString", &InteractiveLight::emissionString);
    type.Field("animationObj", &InteractiveLight::animationObj);
    type.Field("animationName", &InteractiveLight::animationName);
    type.Field("switchOnAnim", &InteractiveLight::switchOnAnim);
    type.Field("switchOffAnim", &InteractiveLight::switchOffAnim);
    type.Field("SwitchOn", &InteractiveLight::SwitchOn);
    type.Field("SwitchOff", &InteractiveLight::SwitchOff);
    type.Field("volume", &InteractiveLight::volume);
    type.State("isPoweredOn", &InteractiveLight::isPoweredOn);
    type.State("defaultPower", &InteractiveLight::defaultPower);
    type.Operation("UseObject", &InteractiveLight::UseObject);
    type.Operation("SwitchLight", &InteractiveLight::SwitchLight);
    type.Operation("ToNormalType", &InteractiveLight::ToNormalType);
}

void InteractiveLight::OnCreate() {
    if (!emissionObj) emissionObj = Find<MeshView>();
    if (!lightObj) lightObj = Object().FindInChildren<Light>();
    isPoweredOn = lightObj && lightObj->IsEnabled();
}

void InteractiveLight::OnStart() {
    // The authored position is noted before the supply is taken into account, since the next line
    // may clear isPoweredOn.
    defaultPower = isPoweredOn;
    isPoweredOn = isPoweredOn && HasSupply();
    ResumeAnimation();
}

void InteractiveLight::OnFrame() {
    if (interactType == InteractType::Lamp) return UpdateLamp();
    // For a switch the state is worked out afresh from defaultPower, so it comes back on by itself
    // with the supply.
    if (electricity) isPoweredOn = defaultPower && HasSupply();
}

void InteractiveLight::UpdateLamp() {
    if (lightType == LightType::Normal) {
        Shine(isPoweredOn && HasSupply());
    } else if (!HasSupply()) {
        Animate(false);
    } else if (electricity && isPoweredOn && animationObj && !animationObj->IsPlaying()) {
        // An outage stops the clip but leaves isPoweredOn set, so this brings light and clip back
        // with the supply.
        Shine(true);
        animationObj->PlayDefault();
    }

    if (!emissionObj || !lightObj) return;
    Material& glow = emissionObj->OwnMaterial();
    // The keyword is only turned on here, not off; a dark lamp gets its look from the black colour
    // below.
    if (lightObj->IsEnabled()) glow.SetKeyword(emissionKeyword, true);
    glow.SetColor(emissionString, lightObj->IsEnabled() ? colors::white : colors::black);
}

void InteractiveLight::UseObject() {
    // HasSupply() fails only when electricity is set, so the hint is not asked of an empty
    // reference.
    HasSupply() ? SwitchLight() : electricity->ShowOffHint();
}

void InteractiveLight::SwitchLight() {
    isPoweredOn = defaultPower = !isPoweredOn;
    // A Normal lamp is left to UpdateLamp, which sets its light on the next frame.
    if (lightType == LightType::Animation) Animate(isPoweredOn);
    PlayAt(isPoweredOn ? SwitchOn : SwitchOff, lightObj ? lightObj->Position() : Position(), volume);
}

void InteractiveLight::ToNormalType(bool lightEnb) {
    // lightType is saved, so after a load ResumeAnimation leaves the clip stopped.
    lightType = LightType::Normal;
    if (animationObj) animationObj->Stop();
    Shine(lightEnb);
    isPoweredOn = defaultPower = lightEnb;
}

bool InteractiveLight::HasSupply() const {
    return !electricity || electricity->isPoweredOn;
}

void InteractiveLight::Animate(bool on) {
    // Comes before the check below so that a lamp without a clip player still lights.
    if (interactType == InteractType::Lamp) Shine(on);
    if (!animationObj) return;
    if (interactType == InteractType::Switch) return animationObj->Play(on ? switchOnAnim : switchOffAnim);
    on ? animationObj->Play(animationName) : animationObj->Stop();
}

void InteractiveLight::ResumeAnimation() {
    if (animationObj) animationObj->Stop();
    // A switch goes by its own position, which a dead supply does not change.
    if (lightType == LightType::Animation) Animate(interactType == InteractType::Switch ? defaultPower : isPoweredOn);
}

void InteractiveLight::Shine(bool on) {
    if (lightObj) lightObj->SetEnabled(on);
}

void InteractiveLight::OnSave(Json& block) {
    block.Set("isPoweredOn", isPoweredOn);
    block.Set("defaultPower", defaultPower);
    block.Set("lightType", lightType);
}

void InteractiveLight::OnLoad(const SavedBlock& block) {
    block.Read("isPoweredOn", isPoweredOn);
    block.Read("defaultPower", defaultPower);
    block.Read("lightType", lightType);
    // The loaded flags may differ from what is playing, so the clip is stopped and, for an
    // animated light, set again to match them.
    ResumeAnimation();
}
