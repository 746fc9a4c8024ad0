/*
 * Plays two clips in turn, one for each accepted click on a part, and saves which comes next along
 * with the part's rotation.
 */
#include "game/interaction/examine_object_animation.h"

#include "engine/animation/clip_player.h"
#include "game/save/saved_block.h"

void ExamineObjectAnimation::Describe(Type<ExamineObjectAnimation>& type) {
    type.Field("m_animation", &ExamineObjectAnimation::m_animation);
    type.Field("animModes", &ExamineObjectAnimation::animModes);
    type.Field("isEnabled", &ExamineObjectAnimation::isEnabled);
    type.Field("useAnimation", &ExamineObjectAnimation::useAnimation);
    type.Field("backAnimation", &ExamineObjectAnimation::backAnimation);
    type.State("isPlayed", &ExamineObjectAnimation::isPlayed);
    type.Operation("PlayAnimation", &ExamineObjectAnimation::PlayAnimation);
    type.Operation("EnableScript", &ExamineObjectAnimation::EnableScript);
}

void ExamineObjectAnimation::PlayAnimation() {
    // Clicks during a clip are dropped. In Normal mode the others alternate between `useAnimation`
    // and `backAnimation`; in Once mode only the first has an effect.
    if (m_animation->IsPlaying() || (isPlayed && animModes == animMode::Once)) return;
    m_animation->Play(isPlayed ? backAnimation : useAnimation);
    isPlayed = !isPlayed;
}

void ExamineObjectAnimation::OnSave(Json& block) {
    block.Set("isPlayed", isPlayed);
    block.Set("rotation", Object().EulerAngles());
}

void ExamineObjectAnimation::OnLoad(const SavedBlock& block) {
    block.Read("isPlayed", isPlayed);
    // Loading plays no clip, so the saved rotation is what puts the part in its place. A block
    // without one leaves the part as it is.
    if (const auto rotation = block.Get<Vec3>("rotation")) Object().SetEulerAngles(*rotation);
}
