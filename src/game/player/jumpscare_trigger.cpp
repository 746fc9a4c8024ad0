/*
 * Sets off a fright when the player enters the volume: an animation, a sound and, if enabled, the
 * shake, breath and picture effects that `JumpscareEffects` carries out. `isPlayed` limits it to
 * one run and is saved, so a loaded game remembers it.
 */
#include "game/player/jumpscare_trigger.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/core/script_manager.h"
#include "game/core/tools.h"
#include "game/player/jumpscare_effects.h"

using namespace Vantor::Camera::Shaker;

void JumpscareTrigger::Describe(Type<JumpscareTrigger>& type) {
    type.Field("AnimationObject", &JumpscareTrigger::AnimationObject);
    type.Field("JumpscareSound", &JumpscareTrigger::JumpscareSound);
    type.Field("scareVolume", &JumpscareTrigger::scareVolume);
    type.Field("ScaredBreath", &JumpscareTrigger::ScaredBreath);
    type.Field("scaredBreathTime", &JumpscareTrigger::scaredBreathTime);
    type.Field("enableEffects", &JumpscareTrigger::enableEffects);
    type.Field("effectsTime", &JumpscareTrigger::effectsTime);
    type.Field("shakeByPreset", &JumpscareTrigger::shakeByPreset);
    type.Field("magnitude", &JumpscareTrigger::magnitude);
    type.Field("roughness", &JumpscareTrigger::roughness);
    type.Field("startTime", &JumpscareTrigger::startTime);
    type.Field("durationTime", &JumpscareTrigger::durationTime);
    type.Field("PositionInfluence", &JumpscareTrigger::PositionInfluence);
    type.Field("RotationInfluence", &JumpscareTrigger::RotationInfluence);
    type.Saved("isPlayed", &JumpscareTrigger::isPlayed);
    // Passing false arms the trigger again.
    type.Operation("IsPlayed", &JumpscareTrigger::IsPlayed);
}

void JumpscareTrigger::OnTriggerEnter(Collider& other) {
    if (isPlayed || other.Object().tag != "Player") return;
    // Set before anything starts, so a further collider with the player's tag cannot set it off
    // twice.
    isPlayed = true;
    if (AnimationObject) AnimationObject->PlayDefault();
    Tools::PlayOneShot2D(Position(), JumpscareSound, scareVolume);
    // The animation and sound above play regardless of this switch.
    if (!enableEffects) return;
    // `JumpscareEffects` has to sit on the same object as the `ScriptManager`, because the result
    // is used unchecked.
    ScriptManager::Instance()->Find<JumpscareEffects>()->Scare(Shake(), scaredBreathTime, effectsTime, ScaredBreath);
}

CameraShakeInstance JumpscareTrigger::Shake() const {
    // The preset replaces the whole shake, both influences included.
    if (shakeByPreset) return CameraShakePresets::Scare();
    CameraShakeInstance shake(magnitude, roughness, startTime, durationTime);
    shake.PositionInfluence = PositionInfluence;
    shake.RotationInfluence = RotationInfluence;
    return shake;
}
