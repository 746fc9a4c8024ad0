/*
 * Runs the rating panel: it opens the store's address, swaps the panel for a notice for a moment,
 * and lights the stars up to the one clicked. The swaps are routines, so whoever starts them goes
 * on without waiting.
 */
#include "game/menu/rating_dialog.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/window/window.h"
#include "game/menu/service_settings.h"

namespace {

constexpr float noticeTime = 2;

}  // namespace

void URLScript::Describe(Type<URLScript>& type) {
    type.Field("RatePanel", &URLScript::RatePanel);
    type.Field("ThanksPanel", &URLScript::ThanksPanel);
    type.Field("NumberOfStairsPanel", &URLScript::NumberOfStairsPanel);
    type.State("CanShowThanksPanel", &URLScript::CanShowThanksPanel);
    type.Operation("GoToGooglePlayPaper", &URLScript::GoToGooglePlayPaper);
    type.Operation("ShowThanksPanel", &URLScript::ShowThanksPanel);
    type.Operation("ShowNumberOfStairsPanel", &URLScript::ShowNumberOfStairsPanel);
}

void URLScript::GoToGooglePlayPaper() {
    Window::Get().OpenAddress(ServiceSettings::Get().storeAddress);
}

Routine URLScript::ShowInstead(Ref<SceneObject> notice) {
    RatePanel->SetActive(false);
    notice->SetActive(true);
    co_await Seconds{noticeTime};
    // Runs two seconds after the swap. Nothing is awaited between these two lines, so the panel
    // returns in the same step in which the notice goes.
    RatePanel->SetActive(true);
    notice->SetActive(false);
}

Routine URLScript::AskForStars() {
    LogInfo("first ienumerator");
    // The second log line waits until the notice is gone again.
    co_await ShowInstead(NumberOfStairsPanel);
    LogInfo("second ienumerator");
}

void StarsMiniGame::Describe(Type<StarsMiniGame>& type) {
    type.Field("starsParent", &StarsMiniGame::starsParent);
    type.Field("DarkStarSprite", &StarsMiniGame::DarkStarSprite);
    type.Field("YellowStarSprite", &StarsMiniGame::YellowStarSprite);
    type.Field("urlScript", &StarsMiniGame::urlScript);
    type.Operation("ClickOnStar", &StarsMiniGame::ClickOnStar);
}

void StarsMiniGame::OnStart() {
    // Both lists follow the order of the children, so one index means the same star in each and is
    // what `ClickOnStar` expects.
    for (const SceneObject* star : starsParent->Children()) {
        StarsImage.push_back(star->Find<UiImage>());
        StarsAnimator.push_back(star->Find<Animator>());
    }
}

void StarsMiniGame::ClickOnStar(int starIndex) {
    for (int i = 0; i < std::ssize(StarsImage); ++i) {
        // An index of 2 lights the first three stars, and a negative one lights none.
        const bool lit = i <= starIndex;
        StarsImage[i]->sprite = lit ? YellowStarSprite : DarkStarSprite;
        StarsAnimator[i]->SetBool("RotateStar", !lit);
    }
    // Set by a click on any star, however few are lit.
    urlScript->CanShowThanksPanel = true;
}

void FinalPanel::Describe(Type<FinalPanel>& type) {
    type.Operation("OpenPanel", &FinalPanel::OpenPanel);
}
