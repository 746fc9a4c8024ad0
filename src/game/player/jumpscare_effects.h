#pragma once

#include "game/player/camera_shake_instance.h"

class ItemSwitcher;

namespace engine {
struct SimpleEffect;
}

/// What a fright does to the player: a shake, a flinch, panting and a narrowed, smeared picture. It sits beside the
/// `ScriptManager`. Speeds are intensity or volume a second.
class JumpscareEffects : public Component {
public:
    float scareEffectSpeed = 0;
    float chromaticOutSpeed = 0;
    float vignetteOutSpeed = 0;
    float lerpSpeed = 1;  ///< Of the breath's fading.
    float chromaticMax = 0;
    float vigneteMax = 0;

    static void Describe(Type<JumpscareEffects>& type);

    /// Without a clip the last one is used.
    void Scare(const Vantor::Camera::Shaker::CameraShakeInstance& shake, float breathTime, float effectsTime,
               const Asset<AudioClip>& breath);

private:
    void OnStart() override;
    void OnFrame() override;

    void FindEffects();
    void CalmBreath();
    void Ramp(std::optional<SimpleEffect>& effect, float peak, float outSpeed) const;

    Ref<PostVolume> postProcessing;
    Ref<ItemSwitcher> itemSwitcher;
    Ref<SoundSource> PlayerBreath;  ///< On the first child of the player's second child.
    float defaultVolume = 1;
    bool isFeelingBetter = false;
    bool enableEffects = false;
};
