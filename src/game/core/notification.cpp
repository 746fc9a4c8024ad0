/*
 * Shows a message on a HUD row, sliding its graphic into place while a fader brings it in and out.
 * SetMessage makes the graphics transparent, fills in the text and icon, starts the fade and sets
 * the flags that let OnFrame move the row. OnFrame then slides the graphic from the position
 * recorded in OnCreate towards FadeTo. SetMessage and KeepReady share one fader per row, which is
 * made on first need.
 */
#include "game/core/notification.h"

#include "engine/base/text.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_text.h"
#include "game/core/ui_fade.h"

namespace {

constexpr float backgroundAlpha = 0.75f;

}  // namespace

void Notification::Describe(Type<Notification>& type) {
    type.Field("id", &Notification::id);
    type.Field("Graphic", &Notification::Graphic);
    type.Field("IconSprite", &Notification::IconSprite);
    type.Field("FadeTo", &Notification::FadeTo);
    type.Field("FadeSmooth", &Notification::FadeSmooth);
    type.Field("FadeInSpeed", &Notification::FadeInSpeed);
    type.Field("FadeOutSpeed", &Notification::FadeOutSpeed);
    type.State("kept", &Notification::kept);
    type.Operation("SetMessage", &Notification::SetMessage);
    type.Operation("ResetGraphicColor", &Notification::ResetGraphicColor);
}

void Notification::OnCreate() {
    restingPos = Graphic->LocalPosition();
}

void Notification::SetMessage(std::string_view message, float time, const Asset<Texture>& icon, bool upper) {
    ResetGraphicColor();
    // Assigned in place, so that a kept row reuses the room of its last message.
    std::string& text = Graphic->FindInChildren<UiText>()->text;
    if (upper) {
        text = ToUpper(message);
    } else {
        text.assign(message);
    }
    if (IconSprite && icon) IconSprite->sprite = icon;

    Fader().FadeInOut(
        {.fadeInSpeed = FadeInSpeed,
         .fadeOutSpeed = FadeOutSpeed,
         .fadeOutTime = time,
         .disableType = kept ? UIFade::DisableTypeAfter::DisableAndStay : UIFade::DisableTypeAfter::BothDestroy});

    start = fromRest = true;
}

UIFade& Notification::Fader() {
    const Ref<UIFade> existing = UIFade::FindUIFader(Object());
    UIFade& fader = existing ? *existing : UIFade::CreateInstance(Object(), "[UIFader]" + Object().name);
    fader.ImageTextAlpha(backgroundAlpha, 1);
    // The list is replaced, not extended, so a kept row's icon is not entered again with each
    // message.
    if (IconSprite) fader.fadeValues.assign({{IconSprite->Object(), 1}});
    return fader;
}

void Notification::KeepReady() {
    Fader().SetEnabled(false);
    KeepRoomUnder(Object());
}

void Notification::ResetGraphicColor() const {
    SetGraphicsAlpha(Object(), 0);
}

void Notification::OnFrame() {
    if (!start || !Object().Parent()) return;
    // A kept row still holds the end position and speed of its last slide, so both are reset once
    // per message.
    if (std::exchange(fromRest, false)) {
        currPos = restingPos;
        velocity = {};
    }
    // The smoothing time is FadeSmooth frames long: at 10 and 60 frames a second, about a sixth of
    // a second.
    currPos = SmoothDamp(currPos, FadeTo, velocity, FrameTime() * FadeSmooth, FrameTime());
    Graphic->SetLocalPosition(currPos);
}
