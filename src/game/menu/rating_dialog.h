#pragma once

#include "game/prelude.h"

/// The link to the store, and the two notices that take the rating panel's place for a moment.
class URLScript : public Component {
public:
    Ref<SceneObject> RatePanel, ThanksPanel, NumberOfStairsPanel;
    bool CanShowThanksPanel = false;  ///< A star has been clicked.

    static void Describe(Type<URLScript>& type);

    /// Does nothing while the settings hold no address.
    void GoToGooglePlayPaper();
    void ShowThanksPanel() { Start(ShowInstead(ThanksPanel)); }
    void ShowNumberOfStairsPanel() { Start(AskForStars()); }

private:
    Routine ShowInstead(Ref<SceneObject> notice);
    Routine AskForStars();
};

/// The rating panel's row of stars. Those that are not lit keep turning.
class StarsMiniGame : public Component {
public:
    Ref<SceneObject> starsParent;  ///< Each child has an image and an animator.
    Asset<Texture> DarkStarSprite, YellowStarSprite;
    Ref<URLScript> urlScript;

    static void Describe(Type<StarsMiniGame>& type);

    /// Lights the stars up to and including that one.
    void ClickOnStar(int starIndex);

private:
    void OnStart() override;

    std::vector<Ref<UiImage>> StarsImage;
    std::vector<Ref<Animator>> StarsAnimator;
};

/// A target for the event that ends the game. It has no effect of its own.
class FinalPanel : public Component {
public:
    static void Describe(Type<FinalPanel>& type);

    void OpenPanel() {}
};
