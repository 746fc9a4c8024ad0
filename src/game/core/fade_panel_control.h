#pragma once

#include "game/prelude.h"

/// Fades a panel by playing its clips.
class FadePanelControl : public Component {
public:
    Ref<UiImage> fadePanel;
    std::string FadeIn, FadeOut;  ///< Clip names.
    float speed = 0;

    static void Describe(Type<FadePanelControl>& type);

    void FadeInPanel() { Play(FadeIn); }
    void FadeOutPanel() { Play(FadeOut); }
    bool isFading() const;

private:
    void OnCreate() override;
    void Play(const std::string& clip);

    Ref<ClipPlayer> anim;
};
