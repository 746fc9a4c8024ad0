/*
 * Tries the small parts of the HUD one at a time, each in a scene written inline: the fade panel,
 * one-off faders, message rows, changing tips and an animated blur. A test finds its component by
 * path, starts an effect, runs simulated time and reads colour, position or activity back. Many
 * checks fall in the middle of an effect, so they depend on the speeds and lengths given in the
 * scene or the call.
 */
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/blur_controller.h"
#include "game/core/notification.h"
#include "game/core/tips_manager.h"
#include "game/core/ui_fade.h"
#include "game/core/ui_fade_panel.h"
#include "support/game_test.h"

namespace {

using HudWidgetsTest = GameTest;

TEST_F(HudWidgetsTest, TheFadePanelKeepsItsColourAndHoldsUntilToldEvenWhileTimeIsStopped) {
    OpenScene(R"([{"name": "Ui", "components": {"UiRoot": {}, "UIFadePanel": {"FadeImage": "./Black", "FadeSpeed": 2}},
                   "children": [{"name": "Black", "components": {"UiImage": {"color": "#000000"}}}]}])");
    UIFadePanel& panel = At<UIFadePanel>("Ui");
    // Stops time before the fade begins, so any progress must come from a clock that ignores the
    // time scale.
    SetTimeScale(0);
    RunFrames(5);
    panel.FadeIn();
    EXPECT_FALSE(panel.IsFadedIn());
    RunSeconds(5);
    EXPECT_TRUE(panel.IsFadedIn());
    EXPECT_EQ(panel.FadeImage->color, colors::black);

    panel.FadeOutManually();
    // Half a second is enough for a whole fade at a speed of 2.
    RunSeconds(0.5f);
    EXPECT_FALSE(At("Ui/Black").IsActive());
}

TEST_F(HudWidgetsTest, AFaderGoesWithItsObjectAndFinishesAtOnceWithoutASpeed) {
    OpenScene(R"([{"name": "A"}, {"name": "B"}])");
    const Ref<UIFade> orphan = UIFade::CreateInstance(At("A"), "Fader");
    orphan->FadeInOut({.fadeInSpeed = 1});
    const Ref<UIFade> instant = UIFade::CreateInstance(At("B"), "Fader");
    // With no speeds given, the fade in and out is over within the frames below, leaving B
    // switched off and the fader gone.
    instant->FadeInOut({});
    At("A").Destroy();
    RunFrames(3);
    EXPECT_FALSE(orphan);
    EXPECT_FALSE(instant);
    EXPECT_FALSE(At("B").IsActive());
}

TEST_F(HudWidgetsTest, AKeptRowHidesWhenFadedAndShowsTheNextMessageAsANewRowWould) {
    OpenScene(R"([{"name": "Ui", "components": {"UiRoot": {}}, "children": [
                   {"name": "Row", "components": {"Notification": {"Graphic": "./Graphic", "FadeInSpeed": 10,
                                                                   "FadeOutSpeed": 10, "FadeTo": [0, 50, 0]}},
                    "children": [{"name": "Graphic", "components": {"UiImage": {}},
                                  "children": [{"name": "Label", "components": {"UiText": {}}}]}]}]}])");
    Notification& row = At<Notification>("Ui/Row");
    // A kept row is hidden instead of destroyed, so this reference stays good for the second
    // message.
    row.kept = true;
    const size_t objects = World::Get().Top().Children().size();
    for (const char* message : {"first", "second"}) {
        // The graphic rises from 0 towards 50. It must be below 10 just after each message and
        // above 40 after 0.4 s, so the second message has to start from the bottom again.
        row.SetMessage(message, 0.5f);
        RunFrames();
        EXPECT_LT(At("Ui/Row/Graphic").LocalPosition().y, 10) << message;
        RunSeconds(0.4f);
        EXPECT_EQ(At<UiText>("Ui/Row/Graphic/Label").text, message);
        EXPECT_EQ(At<UiText>("Ui/Row/Graphic/Label").color.a, 1) << message;
        EXPECT_GT(At("Ui/Row/Graphic").LocalPosition().y, 40) << message;
        RunSeconds(1);
        EXPECT_FALSE(At("Ui/Row").IsActiveSelf()) << message;
    }
    RunFrames(3);
    // Two messages were shown, yet only one top-level object was added.
    EXPECT_EQ(World::Get().Top().Children().size(), objects + 1) << "one fader, kept with its row";
}

TEST_F(HudWidgetsTest, NoTipButTheFirstComesTwiceInARound) {
    OpenScene(R"([{"name": "Tip", "components": {"UiText": {}, "TipsManager":
                   {"Tips": ["a", "b", "c"], "TipsText": ".", "TipPrefix": "Tip", "TipTime": 1}}}])");
    std::string later;
    for (int second = 0; second < 100 && later.size() < 2; ++second) {
        // The first half second puts every later look in the middle of a tip's 1 s, away from the
        // moment of change.
        RunSeconds(second == 0 ? 0.5f : 1);
        const std::string& text = At<UiText>("Tip").text;
        ASSERT_THAT(text, testing::StartsWith("Tip: "));
        // The last letter names the tip. "a" may come again and is skipped, while a repeat of "b"
        // or "c" would give "bb" or "cc" and fail.
        if (text.back() != 'a') later += text.back();
    }
    EXPECT_THAT(later, testing::AnyOf("bc", "cb"));
}

TEST_F(HudWidgetsTest, ABlurTurnsRoundWhereItIsAndLeavesTheSharedMaterialAlone) {
    WriteAsset("materials/frost.json", R"({"floats": {"_BlurSize": 6}})");
    OpenScene(
        R"([{"name": "Pane", "components": {"UiImage": {"material": "materials/frost.json"}, "BlurController": {}}}])");
    // Asks the image for its material each time, since the blur may give it one of its own.
    const auto size = [] { return At<UiImage>("Pane").material->GetFloat("_BlurSize"); };
    At<BlurController>("Pane").BlurMaterialOut(0);
    RunSeconds(1);
    At<BlurController>("Pane").BlurMaterialIn(4);
    // A second into the way from 6 to 0 the size is about 3, and turning round must go on from
    // there without a jump.
    EXPECT_NEAR(size(), 3, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(size(), 4);
    EXPECT_EQ(Load<Material>("materials/frost.json")->GetFloat("_BlurSize"), 6);
}

}  // namespace
