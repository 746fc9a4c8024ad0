/*
 * Switches the power flag and keeps the indicator lamp in step with it, even when the flag was
 * changed without a call to `SwitchElectricity`.
 */
#include "game/world/electricity.h"

#include "engine/localization/localization.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"

void Electricity::Describe(Type<Electricity>& type) {
    type.Field("offHint", &Electricity::offHint);
    type.Field("hintTime", &Electricity::hintTime);
    type.Field("LampIndicator", &Electricity::LampIndicator);
    type.Saved("isPoweredOn", &Electricity::isPoweredOn);
    type.Operation("SwitchElectricity", &Electricity::SwitchElectricity);
    type.Operation("ShowOffHint", &Electricity::ShowOffHint);
}

void Electricity::SwitchElectricity(bool power) {
    isPoweredOn = power;
    // Noted before the check for a lamp, or a supply without one would be switched again on each
    // frame.
    indicated = power;
    if (!LampIndicator) return;
    LampIndicator->Find<MeshView>()->OwnMaterial().emission = power ? colors::white : colors::black;
    if (const Ref<Light> light = LampIndicator->FindInChildren<Light>()) light->SetEnabled(power);
}

void Electricity::ShowOffHint() const {
    Duskard_GameManager::Instance()->ShowHint(Translate(offHint, offHint), hintTime);
}

void Electricity::OnFrame() {
    // `indicated` starts empty, which equals neither true nor false, so the first frame sets the
    // lamp to match the flag.
    if (indicated != isPoweredOn) SwitchElectricity(isPoweredOn);
}
