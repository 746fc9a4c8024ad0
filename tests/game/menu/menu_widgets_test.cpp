/*
 * Feeds keys, fingers and events to single menu widgets in a minimal scene and reads back their
 * values, texts and colours. OpenWith puts the widgets under one "Ui" root, and Hold plays a key
 * press of a given length. State builds up within a test: most expected slider values depend on
 * the pushes before them.
 */
#include "engine/input/devices.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/menu/menu_button_click.h"
#include "game/menu/menu_events.h"
#include "game/menu/option_widgets.h"
#include "support/game_test.h"

namespace {

class MenuWidgetsTest : public GameTest {
protected:
    /// With `pointer`, fingers and the mouse reach the widgets as well as keys do.
    void OpenWith(std::string_view widgets, bool pointer = false) {
        // Doubled braces come out single, and the two plain {} take the widgets and the optional
        // pointer component.
        OpenScene(fmt::format(
            R"([{{"name": "Ui", "children": [{}], "components": {{"UiRoot": {{}}, "UiActionMessages": {{}}, {}
            "AdvancedMenuUI": {{}}, "CrossPlatformInput": {{"controlScheme": "data/control_scheme.json"}}}}}}])",
            widgets, pointer ? R"("UiPointerInput": {},)" : ""));
        RunFrames(5);
    }

    // The extra frame lets the widgets see the release, so that a following Hold counts as a new
    // push.
    void Hold(Key key, float seconds) {
        Devices::Get().SetKey(key, true);
        RunSeconds(seconds);
        Devices::Get().SetKey(key, false);
        RunFrames();
    }
};

TEST_F(MenuWidgetsTest, AHeldPushRepeatsOnASliderEvenWhilePausedButNotOnASelector) {
    OpenWith(
        R"({"name": "Slider", "components": {"UiSlider": {}, "SliderUI": {"slider": ".", "repeatAfter": 0.5, "repeatEvery": 0.1, "roundValue": true}}},
                {"name": "Ring", "components": {"UiText": {}, "SelectUI": {"Items": ["a", "b", "c"], "itemsText": "."}}})");
    // Time stays stopped for the rest of the test, so the repeats can't depend on scaled game
    // time.
    SetTimeScale(0);
    Ui::Get().Select(&At("Ui/Slider"));
    Hold(Key::RightArrow, 0.55f);
    // At 0.55 s the wait of 0.5 s is over but the first repeat, 0.1 s later, is not due: the push
    // alone gives 0.1. The hold of 0.8 s then adds three steps, one for the push and two repeats,
    // which makes 0.4.
    EXPECT_EQ(At<SliderUI>("Ui/Slider").GetValue(), "0.1");
    Hold(Key::RightArrow, 0.8f);
    EXPECT_EQ(At<SliderUI>("Ui/Slider").GetValue(), "0.4");

    Ui::Get().Select(&At("Ui/Ring"));
    Hold(Key::LeftArrow, 1);
    // One step left from "a" wraps round to "c". A repeat would have gone on to "b".
    EXPECT_EQ(At<UiText>("Ui/Ring").text, "c");
    EXPECT_EQ(At<SliderUI>("Ui/Slider").GetValue(), "0.4");

    // A push that is held already when the slider is selected is not for it, and leaves no repeat behind.
    Devices::Get().SetKey(Key::RightArrow, true);
    // This frame makes the push begin while Ring is still selected.
    RunFrames();
    Ui::Get().Select(&At("Ui/Slider"));
    Hold(Key::RightArrow, 1);
    EXPECT_EQ(At<SliderUI>("Ui/Slider").GetValue(), "0.4");
    // A fresh push gives its single step, 0.4 to 0.5. A repeat left over from before would have
    // added more.
    Hold(Key::RightArrow, 0.55f);
    EXPECT_EQ(At<SliderUI>("Ui/Slider").GetValue(), "0.5");

    // A swipe is a push for as long as the finger moves fast.
    for (const float x : {300, 300, 250, 240, 239, 239}) {
        // The finger moves by 0, -50, -10, -1 and 0, a fast move to the left that then dies down.
        // It counts as one push, 0.5 to 0.4, and the second of resting afterwards, finger still
        // down, adds no repeat.
        Devices::Get().SetFinger(0, true, {x, 200});
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_EQ(At<SliderUI>("Ui/Slider").GetValue(), "0.4");
    Devices::Get().SetFinger(0, false, {239, 200});
    RunFrames();
}

TEST_F(MenuWidgetsTest, ASliderDraggedFastByAFingerStaysWhereTheFingerLeavesIt) {
    OpenWith(R"({"name": "Slider", "components": {"UiRect": {"size": [400, 60]}, "UiImage": {}, "UiSlider": {},
        "SliderUI": {"slider": ".", "repeatAfter": 0.5, "repeatEvery": 0.1, "roundValue": true}}})",
             /*pointer=*/true);
    const UiBox box = UiRect::Of(At("Ui/Slider")).ScreenBox();
    const auto at = [&](float fraction) { return Vec2(Lerp(box.min.x, box.max.x, fraction), box.Center().y); };
    // The jump from 0.1 to 0.4 within a frame is fast enough to look like a swipe too. Were it
    // also taken as a push, the slider would end a step away from 0.4, well outside the tolerance
    // of 0.01.
    for (const float fraction : {0.1f, 0.1f, 0.4f, 0.4f, 0.4f}) {
        Devices::Get().SetFinger(0, true, at(fraction));
        RunFrames();
    }
    Devices::Get().SetFinger(0, false, at(0.4f));
    RunFrames();
    EXPECT_NEAR(At<UiSlider>("Ui/Slider").Value(), 0.4f, 0.01f);
}

TEST_F(MenuWidgetsTest, ButtonsShowTheirState) {
    OpenWith(
        R"({"name": "A", "components": {"UiImage": {"color": "#0000FF"}, "MenuEvents": {"ButtonHover": "#00FF00", "ButtonPressed": "#FF0000"}}},
                {"name": "B", "components": {"UiImage": {}, "UiButton": {"graphic": "../A"}, "GraphicFader": {"ParentSelectable": ".", "FadeObject": ".", "Selected": "#00FF00", "Disabled": "#FF0000"}}},
                {"name": "One"}, {"name": "Two"},
                {"name": "Row", "components": {"UiImage": {}, "MenuButtonClick": {"buttons": [{"ButtonImage": ".", "ButtonPanel": "../One"}, {"ButtonImage": ".", "ButtonPanel": "../Two"}]}}})");
    // Nothing is reset between calls, so each starts from the colour and state the previous one
    // left.
    const auto after = [](std::initializer_list<const char*> events) {
        for (const char* event : events) At("Ui/A").Send(event);
        return ToHex(At<UiImage>("Ui/A").color);
    };
    EXPECT_EQ(after({"ButtonHoverEvent"}), "#00FF00FF");
    // The normal state brings back the image's own blue. After a press, as the next check shows,
    // the same event leaves the pressed red in place.
    EXPECT_EQ(after({"ButtonNormalEvent"}), "#0000FFFF");
    EXPECT_EQ(after({"ButtonHoverEvent", "ButtonPressedEvent", "ButtonNormalEvent"}), "#FF0000FF");

    // B's button has A as its graphic, so the tint seen on B itself is the work of its
    // GraphicFader.
    Ui::Get().Select(&At("Ui/B"));
    EXPECT_EQ(ToHex(At<UiImage>("Ui/B").Tint()), "#00FF00FF");
    At<UiControl>("Ui/B").interactable = false;
    RunFrames();
    EXPECT_EQ(ToHex(At<UiImage>("Ui/B").Tint()), "#FF0000FF");

    EXPECT_TRUE(At("Ui/One").IsActive() && !At("Ui/Two").IsActive());
    // The index counts from 0, so 1 opens Two and closes One, which was open without any click.
    At<MenuButtonClick>("Ui/Row").ClickButton(1);
    EXPECT_TRUE(!At("Ui/One").IsActive() && At("Ui/Two").IsActive());
}

}  // namespace
