/*
 * Plays out a fright on the player. `Scare` starts the shake and the breathing at once and sets
 * two timers, one that lets the breath calm down and one that ends the picture effects. The timers
 * only flip flags; `OnFrame` reads these and moves the volume and the effect intensities a little
 * each frame.
 */
#include "game/player/jumpscare_effects.h"

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/post_volume.h"
#include "engine/scene/type.h"
#include "game/core/script_manager.h"
#include "game/items/flashlight_item.h"
#include "game/items/item_switcher.h"
#include "game/player/camera_shaker.h"

using namespace Vantor::Camera::Shaker;

void JumpscareEffects::Describe(Type<JumpscareEffects>& type) {
    type.Field("scareEffectSpeed", &JumpscareEffects::scareEffectSpeed);
    type.Field("chromaticOutSpeed", &JumpscareEffects::chromaticOutSpeed);
    type.Field("vignetteOutSpeed", &JumpscareEffects::vignetteOutSpeed);
    type.Field("lerpSpeed", &JumpscareEffects::lerpSpeed);
    type.Field("chromaticMax", &JumpscareEffects::chromaticMax);
    type.Field("vigneteMax", &JumpscareEffects::vigneteMax);
    type.State("isFeelingBetter", &JumpscareEffects::isFeelingBetter);
    type.State("enableEffects", &JumpscareEffects::enableEffects);
}

void JumpscareEffects::OnStart() {
    FindEffects();
    itemSwitcher = Object().FindInChildren<ItemSwitcher>();
    // Relies on the order of children under the root. Both children and the sound source must
    // exist, as the next line reads the volume unchecked.
    PlayerBreath = Object().Root().Child(1)->Child(0)->Find<SoundSource>();
    defaultVolume = PlayerBreath->volume;
}

void JumpscareEffects::FindEffects() {
    const SceneObject& camera = Find<ScriptManager>()->ArmsCamera->Object();
    postProcessing = camera.Find<PostVolume>();
    // Without a volume only the picture effects are lost; the shake and the breathing still work.
    if (!postProcessing) {
        return LogError("[PostProcessing] There is no PostProcessVolume script added to a {}!", camera.name);
    }
    // A missing effect is only reported here, and `Ramp` skips it later.
    const auto require = [this](const std::optional<SimpleEffect>& effect, std::string_view name) {
        if (effect) return;
        LogError("[PostProcessing] Please add {} Effect to a {} profile in order to use Jumpscare Effects!", name,
                 postProcessing->sharedProfile.Name());
    };
    require(postProcessing->Current().chromaticAberration, "Chromatic Aberration");
    require(postProcessing->Current().vignette, "Vignette");
}

void JumpscareEffects::Scare(const CameraShakeInstance& shake, float breathTime, float effectsTime,
                             const Asset<AudioClip>& breath) {
    CameraShaker::Instance->Shake(shake);
    if (const Ref<SceneObject> held = itemSwitcher->GetCurrentItem()) {
        if (const Ref<FlashlightItem> flashlight = held->Find<FlashlightItem>()) flashlight->Event_Scare();
    }

    if (breath) PlayerBreath->clip = breath;
    // `CalmBreath` leaves the volume near 0 after an earlier scare, so it has to be restored
    // before playing.
    PlayerBreath->volume = defaultVolume;
    PlayerBreath->Play();
    enableEffects = true;
    CallAfter(breathTime, [this] { isFeelingBetter = true; });
    CallAfter(effectsTime, [this] { enableEffects = false; });
}

void JumpscareEffects::OnFrame() {
    if (isFeelingBetter) CalmBreath();
    if (!postProcessing) return;
    PostProfile& profile = postProcessing->OwnProfile();
    Ramp(profile.chromaticAberration, chromaticMax, chromaticOutSpeed);
    Ramp(profile.vignette, vigneteMax, vignetteOutSpeed);
}

void JumpscareEffects::CalmBreath() {
    // Below this the sound is stopped outright. With `lerpSpeed` 1, a volume of 1 takes about 0.95
    // seconds to get there.
    constexpr float faintestBreath = 0.05f;
    if (PlayerBreath->volume > faintestBreath) {
        PlayerBreath->volume = MoveTowards(PlayerBreath->volume, 0, lerpSpeed * FrameTime());
    } else {
        PlayerBreath->Stop();
        isFeelingBetter = false;
    }
}

void JumpscareEffects::Ramp(std::optional<SimpleEffect>& effect, float peak, float outSpeed) const {
    if (!effect) return;
    if (!enableEffects) {
        // This also runs before the first scare, so an intensity set in the profile is drawn down
        // to 0, not kept as a resting value.
        effect->intensity = MoveTowards(effect->intensity, 0, outSpeed * FrameTime());
    } else if (effect->intensity <= peak) {
        effect->intensity = MoveTowards(effect->intensity, peak, scareEffectSpeed * FrameTime());
    }
}
