#pragma once

#include "game/prelude.h"

class UIFade;

/// A row of the HUD's messages, which slides in, fades and destroys itself, or hides itself when it is `kept`.
class Notification : public Component {
public:
    std::string id;
    bool kept = false;         ///< Put away when faded, for the next message, rather than destroyed.
    Ref<SceneObject> Graphic;  ///< The part that slides, with the text on or under it.
    Ref<UiImage> IconSprite;
    Vec3 FadeTo;  ///< The local position that `Graphic` slides to.
    float FadeSmooth = 10;
    float FadeInSpeed = 2;
    float FadeOutSpeed = 5;

    static void Describe(Type<Notification>& type);

    /// Holds it for `time` seconds. Without an icon the row keeps its own.
    void SetMessage(std::string_view message, float time = 3, const Asset<Texture>& icon = {}, bool upper = false);
    void ResetGraphicColor() const;
    /// For a kept row made with the level: makes its fader, switched off, and its texts' room, so that its first
    /// message takes no memory in play.
    void KeepReady();

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Set up for a message.
    UIFade& Fader();

    Vec3 restingPos;  ///< Where `Graphic` starts its slide.
    Vec3 currPos;
    Vec3 velocity;
    bool start = false;
    /// The next frame starts the slide over. A row made in a hidden panel is laid out only once it is shown.
    bool fromRest = false;
};
