#pragma once

#include "game/core/ui_fader.h"

/// Fades the whole screen to the colour of an image and back. A new fade replaces the running one.
class UIFadePanel : public Component {
public:
    Ref<UiImage> FadeImage;
    float FadeSpeed = 0;
    bool startFadeOut = false;  ///< The scene opens out of the image.

    static void Describe(Type<UIFadePanel>& type);

    /// Covers the screen until `FadeOutManually`.
    void FadeIn();
    /// Covers it for `time` real seconds.
    void FadeBlink(float time);
    void FadeOut();
    void FadeOutManually() { fader.fadeOut = true; }
    void FadeOutAndDestroy(Ref<SceneObject> obj);

    /// From the end of the rise until the next fade starts.
    bool IsFadedIn() const { return fader.fadedIn; }
    bool IsFading() const { return fader.fadeCompleted; }
    bool IsFadedOut() const { return fader.fadeOut; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Run(Routine newFade);
    Routine DestroyWhenFaded(Ref<SceneObject> obj);

    UIFader fader;
    RoutineHandle fade;
};
