/*
 * Looks up the panel's clip player on creation and plays the named fade clips on it at the set
 * speed. Without a player, the fades do nothing and isFading stays false.
 */
#include "game/core/fade_panel_control.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

void FadePanelControl::Describe(Type<FadePanelControl>& type) {
    type.Field("fadePanel", &FadePanelControl::fadePanel);
    type.Field("FadeIn", &FadePanelControl::FadeIn);
    type.Field("FadeOut", &FadePanelControl::FadeOut);
    type.Field("speed", &FadePanelControl::speed);
    type.Operation("FadeInPanel", &FadePanelControl::FadeInPanel);
    type.Operation("FadeOutPanel", &FadePanelControl::FadeOutPanel);
    type.Operation("isFading", &FadePanelControl::isFading);
}

void FadePanelControl::OnCreate() {
    anim = fadePanel->Find<ClipPlayer>();
    if (!anim) LogError("Animation component does not exist!");
}

void FadePanelControl::Play(const std::string& clip) {
    if (!anim) return;
    // Set on every play, so a changed speed takes effect with the next fade.
    anim->SetSpeed(clip, speed);
    anim->Play(clip);
}

bool FadePanelControl::isFading() const {
    // True for whatever clip the player is running, not just the two fades.
    return anim && anim->IsPlaying();
}
