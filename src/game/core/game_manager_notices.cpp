/*
 * Drives the short-lived messages of the HUD: stacked notifications, hints with key tips, the
 * examine caption, the light bar and the save toast. SetupUI and FindLightBar must run first,
 * since they cache the captions, slider and icon that the later calls use. Notifications are
 * appended as rows and trimmed by CapNotifications. Hints, captions and the light bar hand their
 * timing to a UIFade, while the save toast runs its own routine over several frames.
 */
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/notification.h"
#include "game/core/ui_fade.h"
#include "game/input/cross_platform_input.h"

namespace {

constexpr size_t maxNotifications = 3;
constexpr float notificationTime = 3;
constexpr float captionBoxAlpha = 0.8f;
constexpr float lightBackgroundAlpha = 0.7f;
constexpr float toastStride = 3 * physicsStep;  ///< A frame, so that the toast also shows while time is stopped.

// With this cue the box stays up until fadeOut is set on its fader, as HideExamine does.
constexpr UIFade::Plan captionFade{.fadeInSpeed = 1.2f, .fadeOutSpeed = 3, .outAfter = UIFade::FadeOutAfter::Bool};
constexpr UIFade::Plan lightBarFade{.fadeInSpeed = 1.5f, .fadeOutSpeed = 3, .outAfter = UIFade::FadeOutAfter::Bool};

constexpr UIFade::Plan HintFade(float time) {
    return {.fadeInSpeed = 1.2f, .fadeOutSpeed = 2.5f, .fadeOutTime = time};
}

UIFade& FadeInBox(SceneObject& box, std::string faderName, const UIFade::Plan& plan) {
    UIFade& fader = UIFade::CreateInstance(box, std::move(faderName));
    fader.ResetGraphicsColor(0);
    fader.ImageTextAlpha(captionBoxAlpha, 1);
    // Clears a request left by HideExamine, in case the fader is one already in use; otherwise the
    // new caption could go straight out again.
    fader.fadeOut = false;
    fader.FadeInOut(plan);
    return fader;
}

/// Returns its caption.
Ref<UiText> HideBox(SceneObject& box) {
    box.SetActive(false);
    if (const Ref<UiImage> image = box.Find<UiImage>()) image->color.a = 0;
    return box.Child(0)->Find<UiText>();
}

}  // namespace

void MessageTip::Describe(Type<MessageTip>& type) {
    type.Field("InputString", &MessageTip::InputString);
    type.Field("KeyMessageID", &MessageTip::KeyMessageID);
    type.Field("KeyMessage", &MessageTip::KeyMessage);
}

void Duskard_GameManager::SetupUI() {
    // For a moment, so that the panel's components are created along with the rest of the scene.
    TabButtonPanel->SetActive(true);
    if (SaveNotification) {
        SaveNotification->alpha = 0;
        SaveNotification->Object().SetActive(false);
        KeepRoomUnder(SaveNotification->Object());
    }
    HideSprites(HideHelpType::Interact);
    HideSprites(HideHelpType::Help);
    KeepPromptsReady();
    // ShowHint writes through this pointer, so the hint box must have a text on its first child.
    HintText = HideBox(*HintNotification);
    ExamineTxt = HideBox(*ExamineNotification);
}

Notification& Duskard_GameManager::AddNotification(std::string_view message, const Asset<Texture>& icon) {
    SceneObject& row = Instantiate(NotificationPrefab, {.parent = NotificationPanel});
    Notifications.emplace_back(row);
    Notification& notification = *row.Find<Notification>();
    notification.SetMessage(message, notificationTime, icon, /*upper=*/true);
    return notification;
}

void Duskard_GameManager::AddMessage(std::string_view message) {
    AddNotification(message, nullptr);
}

void Duskard_GameManager::AddPickupMessage(std::string_view itemName) {
    AddMessage(fmt::format("{} {}", Translate("Picked up"), itemName));
}

void Duskard_GameManager::WarningMessage(std::string_view warning) {
    AddNotification(warning, WarningSprite);
}

void Duskard_GameManager::AddSingleMessage(std::string_view message, std::string_view id, bool isWarning) {
    const auto hasId = [id](Ref<SceneObject> row) { return row && row->Find<Notification>()->id == id; };
    // A message whose id is already on a live row is dropped, leaving that row as it is; rows
    // already destroyed are passed over.
    if (std::ranges::none_of(Notifications, hasId))
        AddNotification(message, isWarning ? WarningSprite : nullptr).id = id;
}

void Duskard_GameManager::CapNotifications() {
    // Dead rows go first, so that they don't count towards the limit. One row at most is destroyed
    // per call: with five live rows, the oldest goes now and the next on a later frame.
    std::erase_if(Notifications, [](Ref<SceneObject> row) { return !row; });
    if (Notifications.size() > maxNotifications) Notifications.front()->Destroy();
}

void Duskard_GameManager::ShowHint(std::string_view hint, float time, std::span<const MessageTip> tips) {
    HintText->text = hint;
    // The tips of an earlier hint may still be up, as they otherwise go only when its fade ends.
    ClearTips();
    for (const MessageTip& tip : tips) {
        SceneObject& row = Instantiate(HintTipPrefab, {.parent = HintTipsPanel});
        PickupMessages.emplace_back(row);
        SetKey(row, crossPlatformInput->ControlOf(tip.InputString), tip.KeyMessage);
    }
    HintMessages->SetActive(!tips.empty() && !OnTouch());

    UIFade& fader = FadeInBox(*HintNotification, "[UIFader] HintNotification", HintFade(time));
    // Drops an earlier subscription of this manager, so that a fader used for several hints does
    // not call ClearTips once for each.
    fader.onFadeOutEvent.Unsubscribe(*this);
    fader.onFadeOutEvent.Subscribe(*this, [this](Ref<UIFade>) { ClearTips(); });
    isExamining = false;
}

void Duskard_GameManager::ShowAuthoredHint(std::string_view hint, float time,
                                           const std::optional<std::vector<MessageTip>>& tips) {
    ShowHint(hint, time, tips.value_or(std::vector<MessageTip>{}));
}

void Duskard_GameManager::ClearTips() {
    for (const Ref<SceneObject> row : std::exchange(PickupMessages, {})) {
        if (row) row->Destroy();
    }
}

void Duskard_GameManager::ShowExamineText(std::string_view text) {
    ExamineTxt->text = text;
    FadeInBox(*ExamineNotification, "[UIFader] ExamineNotification", captionFade);
    isExamining = false;
}

void Duskard_GameManager::HideExamine() {
    if (const Ref<UIFade> fader = UIFade::FindUIFader(*ExamineNotification)) fader->fadeOut = true;
}

void Duskard_GameManager::FindLightBar() {
    lightSlider = LightPercentagle->FindInChildren<UiSlider>(Inactive::Include);
    lightBackground = lightSlider->Object().Child(0)->Find<UiImage>();
    // Must be read before ShowLightPercentagle puts a light's own icon there, or that icon would
    // become the default.
    defaultIcon = LightPercentagle->Child(0)->Find<UiImage>()->sprite;
}

void Duskard_GameManager::ShowLightPercentagle(float start, bool fadeIn, const Asset<Texture>& icon) {
    UIFade& fader = UIFade::CreateInstance(*LightPercentagle, "[UIFader] LightPercentagle");
    lightSlider->SetValue(PercentToValue(start));
    LightPercentagle->Child(0)->Find<UiImage>()->sprite = icon ? icon : defaultIcon;
    // Also cleared, since the next light may be drawn while the bar of the last is still fading out.
    fader.fadeOut = !fadeIn;
    if (!fadeIn) return;

    fader.ResetGraphicsColor(0);
    fader.SetFadeValues({{lightBackground->Object(), lightBackgroundAlpha}});
    fader.FadeInOut(lightBarFade);
}

void Duskard_GameManager::UpdateLightPercent(float value) {
    // Moves by at most the frame time, so one slider unit a second when called each frame: from
    // 1.0 to 0.5 takes half a second.
    lightSlider->SetValue(MoveTowards(lightSlider->Value(), PercentToValue(value), FrameTime()));
}

void Duskard_GameManager::ShowSaveNotification() {
    if (SaveNotification) {
        // Two routines would pull at the same alpha. The new one goes on from the alpha that the
        // old one left, so a toast stopped at 0.5 rises from there.
        saveToast.Stop();
        saveToast = Start(ShowSaveToast());
    }
    if (OnTouch() && mobileSavePanel) mobileSavePanel->SetActive(false);
}

Routine Duskard_GameManager::ShowSaveToast() {
    constexpr float nearlyOpaque = 0.9f;
    constexpr float nearlyClear = 0.1f;
    const Ref<UiGroup> toast = SaveNotification;
    toast->Object().SetActive(true);
    while (toast->alpha <= nearlyOpaque) {
        toast->alpha += toastStride;
        co_await NextFrame{};
    }
    // The loop ends above 0.9, so the alpha is set to exactly 1 here, which also corrects an
    // overshoot.
    toast->alpha = 1;
    co_await RealSeconds{saveShowTime};
    while (toast->alpha >= nearlyClear) {
        toast->alpha -= toastStride;
        co_await NextFrame{};
    }
    toast->alpha = 0;
    toast->Object().SetActive(false);
}
