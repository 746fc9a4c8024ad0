/*
 * Holds a plank in place until it is used, and then either turns it aside in a routine or hands it
 * to physics with a pull towards the camera. A plank that has been pulled off disables its own
 * component, and this state is saved so that it comes back as debris after a load.
 */
#include "game/interaction/dynamic_object_plank.h"

#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/script_manager.h"
#include "game/interaction/handling.h"
#include "game/save/saved_block.h"

void DynamicObjectPlank::Describe(Type<DynamicObjectPlank>& type) {
    type.Field("strenght", &DynamicObjectPlank::strenght);
    type.Field("useForAnim", &DynamicObjectPlank::useForAnim);
    type.Field("animSpeed", &DynamicObjectPlank::animSpeed);
    type.Field("woodCrack", &DynamicObjectPlank::woodCrack);
    type.Operation("UseObject", &DynamicObjectPlank::UseObject);
}

void DynamicObjectPlank::OnCreate() {
    objRigidbody = Find<Body>();
    if (!objRigidbody) return;
    objRigidbody->SetKinematic(true);
    objRigidbody->SetUseGravity(false);
}

void DynamicObjectPlank::OnStart() {
    Find<Collider>()->Ignore(*ScriptManager::Instance()->Object().Root().Find<Collider>());
}

void DynamicObjectPlank::UseObject() {
    if (useForAnim) {
        // A second routine running alongside the first would turn the plank past its quarter.
        if (!turn.IsRunning()) turn = Start(TurnAside());
    } else if (objRigidbody) {
        PullOff();
    }
}

void DynamicObjectPlank::PullOff() {
    constexpr float newtonsPerStrength = 10;
    // A kinematic body does not respond to forces, so this must precede AddForce. A strenght of 20
    // pulls with 200 newtons.
    objRigidbody->SetKinematic(false);
    objRigidbody->SetUseGravity(true);
    objRigidbody->AddForce(ScriptManager::Instance()->MainCamera->Object().Forward() * -strenght * newtonsPerStrength);
    if (const Ref<SoundSource> source = Find<SoundSource>(); source && !woodCrack.empty()) {
        source->PlayOneShot(woodCrack[RandomInt(0, static_cast<int>(woodCrack.size()))]);
    }
    BecomeDebris();
}

void DynamicObjectPlank::BecomeDebris() {
    Object().tag = "Untagged";
    Object().SetLayer({});
    // Being disabled is also the record that OnSave writes as isEnabled.
    SetEnabled(false);
}

Routine DynamicObjectPlank::TurnAside() {
    constexpr float degreesPerSpeed = 100;
    for (float left = 90; left > 0 && animSpeed > 0;) {
        // The last step is cut to what is left, so the turn ends at exactly 90 degrees whatever
        // the frame rate. An animSpeed of 2 takes 0.45 seconds, and zero or less ends the loop at
        // once.
        const float step = std::min(left, FrameTime() * animSpeed * degreesPerSpeed);
        Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(step, axis::forward));
        left -= step;
        co_await EndOfFrame{};
    }
}

void DynamicObjectPlank::OnSave(Json& block) {
    block.Set("isEnabled", IsEnabled());
    SavePose(Object(), block);
    BodyFlags::Of(objRigidbody).Save(block);
}

void DynamicObjectPlank::OnLoad(const SavedBlock& block) {
    LoadPoseAndBody(Object(), block);
    // A block without the entry counts as a plank still in place. BecomeDebris is called instead
    // of PullOff, so neither the pull nor the crack is repeated.
    if (!block.Get<bool>("isEnabled").value_or(true)) BecomeDebris();
}
