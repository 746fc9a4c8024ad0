/*
 * Sets a lamp each frame from its power supply, its switch or its flickering clip, depending on
 * `lightType`. The glow of the mesh is then taken from the lamp itself, so it comes last in the
 * frame.
 */
#include "game/world/simple_light.h"

#include "engine/animation/clip_player.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/items/interactive_light.h"
#include "game/world/electricity.h"

void SimpleLight::Describe(Type<SimpleLight>& type) {
    type.Field("lightType", &SimpleLight::lightType);
    type.Field("lightObj", &SimpleLight::lightObj);
    type.Field("electricity", &SimpleLight::electricity);
    type.Field("interactiveLight", &SimpleLight::interactiveLight);
}

void SimpleLight::OnCreate() {
    meshRenderer = Find<MeshView>();
    if (lightType != LightType::Flickering) return;
    // A clip player on this object is preferred to one on the lamp.
    anim = Find<ClipPlayer>() ? Find<ClipPlayer>() : lightObj->Find<ClipPlayer>();
    if (!anim) LogError("[SimpleLight] {} Could not find Animation Script!", Object().name);
}

void SimpleLight::OnFrame() {
    if (lightType == LightType::SwitchControlled) lightObj->SetEnabled(interactiveLight->isPoweredOn);
    // Without a supply, a static lamp stays as it was set.
    if (lightType == LightType::Static && electricity) lightObj->SetEnabled(electricity->isPoweredOn);
    if (lightType == LightType::Flickering && anim && !anim->IsPlaying()) Flicker();
    if (meshRenderer) ShowGlow();
}

// Called only while no clip plays, so power is looked at between runs of the clip. Here a missing
// supply counts as powered.
void SimpleLight::Flicker() const {
    const bool powered = !electricity || electricity->isPoweredOn;
    powered ? anim->PlayDefault() : anim->Stop();
    lightObj->SetEnabled(powered);
}

void SimpleLight::ShowGlow() const {
    const Color glow = lightObj->IsEnabled() ? colors::white : colors::black;
    for (int i = 0; i < meshRenderer->MaterialCount(); ++i) meshRenderer->OwnMaterial(i).emission = glow;
}
