/*
 * Rebinds keys the way a player does, by running the game as a separate process with a script of
 * clicks, key taps and expectations. Play opens the controls page first and then runs the given
 * steps. Runs within one test share a home folder, which is how a later run can see what an
 * earlier one saved.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "support/playtest_run.h"

namespace {

class RebindingTest : public testing::Test {
protected:
    /// Each call is a new process on the same home. "@" stands for the folder of the keyboard page's rows.
    void Play(std::string_view script) const {
        constexpr auto openPage = R"(
            wait 0.5
            act Pause
            wait 0.6
            click Hud/Menu/Front/Options
            click Hud/Menu/Options/Tabs/Controls
        )";
        const std::string rows = "Hud/Menu/Options/Pages/Controls/Keyboard/View/Content/";
        // Only the given script has its "@" replaced. The opening steps use full paths.
        const Outcome outcome =
            RunPlaytest(folder, openPage + engine::ReplaceAll(script, "@", rows), "--scene Sandbox --strict");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    }

    // The test framework builds a new fixture for each test, so bindings saved by one test don't
    // reach another.
    const TemporaryFolder folder;
};

TEST_F(RebindingTest, KeysAndOptionsAreKeptForTheNextRunAndPromptsFollow) {
    // Escape ends the wait for a key without binding it or closing the menu. F belongs to Examine,
    // so it is offered as a replacement: Cancel leaves it there, while Confirm moves it to Jump
    // and leaves Examine with "None" until it gets Q. The last line waits until the rebinding
    // counts as saved, because the next run relies on it.
    Play(R"(
        click @Run/Key
        expect @Run/Key/Label:UiText.text == "Press Key"
        tap Escape
        expect @Run/Key/Label:UiText.text == "Left Shift"
        expect Duskard_GameManager.isPaused == true

        click @Run/Key
        tap F
        expect Hud/Menu/Options/Replace/Panel/Text:UiText.text == "This key will be taken from \"Examine\"."
        click Hud/Menu/Options/Replace/Panel/Buttons/Cancel
        expect @Examine/Key/Label:UiText.text == "F"

        click @Jump/Key
        tap F
        click Hud/Menu/Options/Replace/Panel/Buttons/Confirm
        expect @Jump/Key/Label:UiText.text == "F"
        expect @Examine/Key/Label:UiText.text == "None"

        # The arrow keys scroll the list down to Examine.
        tap DownArrow
        tap DownArrow
        tap DownArrow
        tap DownArrow
        tap DownArrow
        tap DownArrow
        tap DownArrow
        click @Examine/Key
        tap Q

        click Hud/Menu/Options/Tabs/General
        click Hud/Menu/Options/Pages/General/Sensitivity/Control
        click Hud/Menu/Options/Buttons/Apply
        until AdvancedMenuUI.rebindUnsaved == false
    )");
    // This new process sees only what was saved: F on Jump, the sensitivity raised by the click on
    // its control, and a prompt that shows Examine's new key Q.
    Play(R"(
        expect @Jump/Key/Label:UiText.text == "F"
        expect MouseLook.sensitivityX > 1.5
        call Duskard_GameManager.ShowGrabSprites
        expect Hud/Main/Status/Help/Slot1/Glyph:UiImage.sprite == "textures/glyphs/keys/Q.png"
    )");
}

TEST_F(RebindingTest, AKeyGoesToTheDirectionClickedWhenSeveralAreUnbound) {
    // Giving W to Jump and A to Run leaves two movement directions without a key. J must then go
    // to the clicked Left and not to the first empty one, so UpKey is still 0, meaning unbound.
    // The quotes are needed for the space in the row's name.
    Play(R"(
        click @Jump/Key
        tap W
        click Hud/Menu/Options/Replace/Panel/Buttons/Confirm
        click @Run/Key
        tap A
        click Hud/Menu/Options/Replace/Panel/Buttons/Confirm
        click "@Movement Left/Key"
        tap J
        expect CrossPlatformInput.keyboardScheme.0.VectorBinding.UpKey == 0
        expect CrossPlatformInput.keyboardScheme.0.VectorBinding.LeftKey != 0
    )");
}

TEST_F(RebindingTest, TheNewPauseKeyDoesNotCloseTheMenuAsItIsBound) {
    // P is pressed and released in separate steps, so that neither the press that binds it nor its
    // release can close the menu unnoticed. The later tap shows that the new binding does work.
    Play(R"(
        call @Pause/Key:UiButton.Select
        tap Enter
        down P
        wait 0.2
        up P
        wait 0.1
        expect Duskard_GameManager.isPaused == true
        tap P
        expect Duskard_GameManager.isPaused == false
    )");
}

}  // namespace
