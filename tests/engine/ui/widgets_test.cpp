/*
 * Drives one sampler scene of ready-made widgets by mouse, keys and pad. The tests reach a widget
 * by its path, act on it through the input helpers and read its value, the selected name or the
 * open popup. A recording component on the root turns messages from pad and keys into text, which
 * shows both what arrived and what did not. Steps within a test build on the state the earlier
 * ones left.
 */
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

class Menu : public Component {
public:
    std::string heard;

    // Messages find a method by the name given here, so a method left out would not be heard.
    static void Describe(Type<Menu>& type) {
        type.Operation("OnNavigate", &Menu::OnNavigate);
        type.Operation("OnNavigateAlt", &Menu::OnNavigateAlt);
        type.Operation("OnNavigateTab", &Menu::OnNavigateTab);
        type.Operation("OnCancel", &Menu::OnCancel);
        type.Operation("OnInventoryMove", &Menu::OnInventoryMove);
    }

    void OnNavigate(Vec2 to) { heard += fmt::format("navigate({},{}) ", to.x, to.y); }
    void OnNavigateAlt(Vec2 to) { heard += fmt::format("alt({},{}) ", to.x, to.y); }
    void OnNavigateTab(float step) { heard += fmt::format("tab({}) ", step); }
    void OnCancel() { heard += "cancel "; }
    void OnInventoryMove() { heard += "move "; }
};

class UiWidgetsTest : public UiTest {
protected:
    UiWidgetsTest() {
        TypeRegistry::Get().Add<Menu>();
        OpenScene(
            R"([{"name": "Ui", "template": "templates/ui/widget_sampler.json", "components": {"UiActionMessages": {}, "Menu": {}}}])");
        RunFrames(2);
    }
};

TEST_F(UiWidgetsTest, AnswerTheMouse) {
    Click(Middle("Ui/Panel/Toggle"));
    EXPECT_FALSE(At("Ui/Joystick").IsActive());

    const UiSlider& slider = At<UiSlider>("Ui/Panel/Slider");
    Click(Middle("Ui/Panel/Slider"));
    EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);
    // The pointer ends far off the slider, which keeps following it and stops at exactly 1.
    Drag(Middle("Ui/Panel/Slider"), {1919, 0});
    EXPECT_EQ(slider.Value(), 1);

    At<UiButton>("Ui/Panel/Buttons/Reset").interactable = false;
    // The value staying at 1 shows that a button that is not interactable ignores the click.
    Click(Middle("Ui/Panel/Buttons/Reset"));
    EXPECT_EQ(slider.Value(), 1);
    At<UiButton>("Ui/Panel/Buttons/Reset").interactable = true;
    Click(Middle("Ui/Panel/Buttons/Reset"));
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(UiWidgetsTest, AScrollViewMovesWithoutClickingItsRowsAndHidesTheRest) {
    const UiScroll& scroll = At<UiScroll>("Ui/Panel/ScrollView");
    const std::string attic = "Ui/Panel/ScrollView/View/Content/Attic";
    const std::string kitchen = "Ui/Panel/ScrollView/View/Content/Kitchen";
    // Attic lies outside the view at first, so a hit at its place must land on something else.
    EXPECT_FALSE(Ui::Get().HitTest(Middle(attic))->IsWithin(At(attic)));

    Drag(Middle(kitchen), Middle(kitchen) + Vec2(0, 500));
    // Position 0 is the bottom of the content and 1 the top. The drag began on a row, and that row
    // must not toggle.
    EXPECT_EQ(scroll.NormalizedPosition(), 0);
    EXPECT_FALSE(At<UiToggle>(kitchen).IsOn());
    // The row has moved with the content, so its middle is asked for anew.
    Click(Middle(attic));
    EXPECT_TRUE(At<UiToggle>(attic).IsOn());

    Devices::Get().Scroll({0, 9});
    RunFrames(2);
    EXPECT_EQ(scroll.NormalizedPosition(), 1);
    Drag(Middle("Ui/Panel/ScrollView/Bar/Thumb"), {0, 0});
    EXPECT_EQ(scroll.NormalizedPosition(), 0);
}

TEST_F(UiWidgetsTest, AnOpenListTakesAllInputAndGivesTheSelectionBack) {
    const UiDropdown& dropdown = At<UiDropdown>("Ui/Panel/Dropdown");
    Click(Middle("Ui/Panel/Dropdown"));
    Click(Middle("Ui/Panel/Dropdown/List/View/Content/Noon"));
    EXPECT_EQ(At<UiText>("Ui/Panel/Dropdown/Label").text, "Noon");

    Tap(Key::Enter);
    // More presses than there are entries below: the selection stops at entry 7 instead of
    // wrapping, and the list scrolls along to its end.
    for (int i = 0; i < 9; ++i) Tap(Key::DownArrow);
    EXPECT_EQ(At<UiScroll>("Ui/Panel/Dropdown/List").NormalizedPosition(), 0);
    Tap(Key::Enter);
    EXPECT_EQ(dropdown.Value(), 7);
    EXPECT_EQ(SelectedName(), "Dropdown");

    Tap(Key::Enter);
    // Closes the list and goes no further, so the menu gets no cancel message.
    Tap(Key::Backspace);
    EXPECT_FALSE(Ui::Get().OpenPopup());
    EXPECT_THAT(At<Menu>("Ui").heard, testing::Not(testing::HasSubstr("cancel")));

    Tap(Key::Enter);
    // A click outside an open list only closes it. The toggle stays on, and the dropdown keeps its
    // value.
    Click(Middle("Ui/Panel/Toggle"));
    EXPECT_FALSE(Ui::Get().OpenPopup());
    EXPECT_TRUE(At<UiToggle>("Ui/Panel/Toggle").IsOn());
    EXPECT_EQ(dropdown.Value(), 7);
}

TEST_F(UiWidgetsTest, KeysVisitEveryUsableControlAndRepeatWhilePaused) {
    // With game time stopped, the held key further down must still repeat.
    SetTimeScale(0);
    At<UiControl>("Ui/Panel/Toggle").Select();
    Tap(Key::DownArrow);
    Tap(Key::RightArrow);
    EXPECT_NEAR(At<UiSlider>("Ui/Panel/Slider").Value(), 0.7f, 1e-4f);
    // Attic is reached although it starts out of view, and the second Reset shows that the
    // selection stops at the last control.
    for (const char* name : {"Dropdown", "Cellar", "Hallway", "Kitchen", "Study", "Attic", "Reset", "Reset"}) {
        Tap(Key::DownArrow);
        EXPECT_EQ(SelectedName(), name);
    }
    // The way down from Toggle to Reset took eight steps, so a single press cannot bring the
    // selection back. The repeats must.
    Set(Key::UpArrow, true);
    RunSeconds(2);
    EXPECT_EQ(SelectedName(), "Toggle");
    Set(Key::UpArrow, false);

    // With pointer input in place of full input, arrow keys leave the selection alone while a
    // click still moves it.
    At<UiFullInput>("Ui").SetEnabled(false);
    At("Ui").Add<UiPointerInput>();
    Tap(Key::DownArrow);
    EXPECT_EQ(SelectedName(), "Toggle");
    Click(Middle("Ui/Panel/Slider"));
    EXPECT_EQ(SelectedName(), "Slider");
    At("Ui/Panel").SetActive(false);
    RunFrames();
    EXPECT_EQ(SelectedName(), "");
}

TEST_F(UiWidgetsTest, PadActionsArriveAsMessagesOnceAPress) {
    Pad& pad = Devices::Get().ConnectPad(0, PadKind::XInput);
    for (const PadButton button : {PadButton::DpadLeft, PadButton::LeftShoulder, PadButton::East, PadButton::North}) {
        for (const bool down : {true, false}) {
            pad.Set(button, down);
            // Holding for three frames shows that a press is sent once and does not repeat.
            RunFrames(3);
        }
    }
    // The first button gives both navigate and alt. Its release sends navigate(0,0) but no alt.
    EXPECT_EQ(At<Menu>("Ui").heard, "navigate(-1,0) alt(-1,0) navigate(0,0) tab(-1) cancel move ");
}

}  // namespace
}  // namespace engine
