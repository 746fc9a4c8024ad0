/*
 * Runs the routines of a fader and copies its colour to an image each frame, hiding the image once
 * the fade is complete. Fades start through Run, which stops the one before, so that two of them
 * don't move the same level.
 */
#include "game/core/ui_fade_panel.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

void UIFadePanel::Describe(Type<UIFadePanel>& type) {
    type.Field("FadeImage", &UIFadePanel::FadeImage);
    type.Field("FadeSpeed", &UIFadePanel::FadeSpeed);
    type.Field("startFadeOut", &UIFadePanel::startFadeOut);
    type.State("IsFadedIn", &UIFadePanel::IsFadedIn);
    type.State("IsFading", &UIFadePanel::IsFading);
    type.State("IsFadedOut", &UIFadePanel::IsFadedOut);
    type.Operation("FadeIn", &UIFadePanel::FadeIn);
    type.Operation("FadeBlink", &UIFadePanel::FadeBlink);
    type.Operation("FadeOut", &UIFadePanel::FadeOut);
    type.Operation("FadeOutManually", &UIFadePanel::FadeOutManually);
    type.Operation("FadeOutAndDestroy", &UIFadePanel::FadeOutAndDestroy);
}

void UIFadePanel::OnCreate() {
    if (!FadeImage) return;
    FadeImage->Object().SetActive(true);
    fader.SetColor(startFadeOut ? FadeImage->color : FadeImage->color.WithAlpha(0));
}

void UIFadePanel::OnStart() {
    if (startFadeOut) FadeOut();
}

void UIFadePanel::OnFrame() {
    if (!FadeImage) return;
    if (fader.fadeCompleted) {
        FadeImage->catchesPointer = false;
        FadeImage->Object().SetActive(false);
    }
    FadeImage->color = fader.GetFadeColor();
}

void UIFadePanel::FadeIn() {
    // The rise begins by setting the alpha to 0, so only the image's red, green and blue carry
    // over. FadeSpeed drives the rise; the fall keeps the plan's default speed.
    Run(fader.StartFadeIO(FadeImage->color, {.fadeInSpeed = FadeSpeed, .outAfter = UIFader::FadeOutAfter::Bool}));
}

void UIFadePanel::FadeBlink(float time) {
    Run(fader.StartFadeIO(FadeImage->color, {.fadeInSpeed = FadeSpeed, .fadeOutTime = time}));
}

void UIFadePanel::FadeOut() {
    Run(fader.StartFadeOut(FadeImage->color, FadeSpeed));
}

void UIFadePanel::FadeOutAndDestroy(Ref<SceneObject> obj) {
    FadeOut();
    Start(DestroyWhenFaded(obj));
}

void UIFadePanel::Run(Routine newFade) {
    // OnFrame deactivated the image when the last fade completed.
    FadeImage->Object().SetActive(true);
    fade.Stop();
    fade = Start(std::move(newFade));
}

Routine UIFadePanel::DestroyWhenFaded(Ref<SceneObject> obj) {
    // This waits for the fader's flag, not for one particular fade: if another replaces it, obj
    // goes when that one completes.
    co_await Until([this] { return fader.fadeCompleted; });
    if (obj) obj->Destroy();
}
