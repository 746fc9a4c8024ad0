/*
 * Starts a clip and a sound when the player enters the trigger, with one saved flag to keep it
 * from happening again.
 */
#include "game/interaction/trigger_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

void TriggerAnimation::Describe(Type<TriggerAnimation>& type) {
    type.Field("AnimationObject", &TriggerAnimation::AnimationObject);
    type.Field("AnimationSound", &TriggerAnimation::AnimationSound);
    type.Field("Volume", &TriggerAnimation::Volume);
    type.Field("is2D", &TriggerAnimation::is2D);
    type.Saved("isPlayed", &TriggerAnimation::isPlayed);
}

void TriggerAnimation::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that something else passing through does not reach the exchange
    // and use up the only play.
    if (other.Object().tag != "Player" || std::exchange(isPlayed, true)) return;
    AnimationObject->Find<ClipPlayer>()->PlayDefault();
    PlayAt(AnimationSound, Position(), Volume, is2D ? 0 : 1);
}
