/*
 * Plays scripts in the separate playtest program to check the commands that press, point and act
 * through a keyboard, a pad or a touch screen. The fixture writes a scene of widgets into the
 * test's assets, and Play passes that folder and the device to the program. The tests then judge a
 * run by its exit code and its log. An exit code of 1 means that the game did not allow a step,
 * and 2 that the script itself is wrong.
 */
#include "support/engine_test.h"
#include "support/playtest_run.h"

namespace {

class DeviceCommandsTest : public EngineTest {
protected:
    DeviceCommandsTest() {
        WriteAsset("scenes/Widgets.json", R"({"objects": [{"template": "templates/ui/widget_sampler.json"}]})");
    }

    // The run is strict, so an error that the game logs fails the script even when each line of it
    // succeeds.
    Outcome Play(std::string_view device, std::string_view script, std::string_view scene = "Widgets") const {
        return RunPlaytest(
            folder, script,
            fmt::format("--scene {} --strict --device {} --assets '{}/assets'", scene, device, folder.path.string()));
    }
};

// The keyboard script sends "mouse 0 0" to run a frame with the button held before the drag
// starts. In the touch script finger 0 holds the joystick while Reset is clicked, so two touches
// are down together, and lifting that finger must bring the stick back to zero.
TEST_F(DeviceCommandsTest, EachDeviceWorksTheWidgets) {
    const std::pair<const char*, const char*> plays[] = {
        {"keyboard", R"(
            click Widgets/Panel/Slider
            down MouseLeft
            mouse 0 0
            mouse 400 0
            up MouseLeft
            expect UiSlider.value == 1
            tap LeftArrow
            expect UiSlider.value ~ 0.9
            click Widgets/Panel/ScrollView/View/Content/Cellar
            scroll -9
            expect Widgets/Panel/ScrollView:UiScroll.NormalizedPosition() == 0)"},
        {"pad", R"(
            call UiDropdown.Select
            tap pad.FaceDown
            tap pad.DpadUp
            tap pad.FaceDown
            expect UiDropdown.value == 3)"},
        {"touch", R"(
            finger 0 down 170 160
            finger 0 move 1000 160
            click Widgets/Panel/Buttons/Reset
            expect UiSlider.value == 0
            expect UiJoystick.Value().x ~ 1
            finger 0 up 1000 160
            expect UiJoystick.Value() == [0, 0])"},
    };
    for (const auto& [device, script] : plays) {
        const Outcome outcome = Play(device, script);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    }
}

// In the first case the opened list lies over the toggle, so the second click meets the list. The
// last two cases give 2 because no state of the game could make them work: the run has no pad, and
// Banana names no key.
TEST_F(DeviceCommandsTest, WhatAPlayerCouldNotDoFails) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"click Widgets/Panel/Dropdown\nclick Widgets/Panel/Toggle", 1, "meets Widgets/Panel/Dropdown/List"},
        {"click Widgets/Panel/ScrollView/View/Content/Attic", 1, "the pointer meets"},
        {"click Widgets/Panel/Dropdown/List", 1, "not shown"},
        {"stick left 0 1", 2, "there is no pad"},
        {"tap Banana", 2, "there is no control"},
    };
    for (const auto& [script, exitCode, complaint] : cases) {
        const Outcome outcome = Play("keyboard", script);
        EXPECT_EQ(outcome.exitCode, exitCode) << script;
        EXPECT_THAT(outcome.log, testing::HasSubstr(complaint));
    }
}

// "Stuck" has no Movement binding and a Jump bound to "None". "Backward" adds a Movement whose one
// given key is S, for walking down.
TEST_F(DeviceCommandsTest, AnActionThatNoControlServesFails) {
    for (const auto& [scene, movement] : {std::pair("Stuck", ""), std::pair("Backward", R"(,
            {"ActionName": "Movement", "Output": "Vector2", "VectorBinding": {"DownKey": "S"}})")}) {
        // The text goes through fmt::format, so doubled braces stand for single ones. The movement
        // entry brings its own leading comma, which keeps the list valid when it is empty.
        WriteAsset(fmt::format("data/{}.json", scene), fmt::format(R"({{"keyboardScheme": [
            {{"ActionName": "Jump", "ButtonBinding": {{"KeyMouseKey": "None"}}}}{}],
            "gamepadScheme": [{{"schemeName": "Default", "gamepadControls": [{{"ActionName": "Jump"}}]}}]}})",
                                                                   movement));
        WriteAsset(fmt::format("scenes/{}.json", scene), fmt::format(R"({{"objects": [{{"name": "Game",
            "components": {{"CrossPlatformInput": {{"controlScheme": "data/{}.json"}}}}}}]}})",
                                                                     scene));
    }
    // The same action fails with a different message on each device, because the keyboard looks
    // for keys and the pad for a stick.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"Stuck", "keyboard", "act Movement", "no binding serves \"Movement\""},
        {"Backward", "keyboard", "act Movement", "no key of \"Movement\" walks that way"},
        {"Stuck", "pad", "act Movement", "no stick serves \"Movement\""},
        {"Stuck", "keyboard", "act Jump", "no control serves it"},
    };
    for (const auto& [scene, device, script, complaint] : cases) {
        const Outcome outcome = Play(device, script, scene);
        EXPECT_EQ(outcome.exitCode, 1) << scene << ": " << device << ": " << script << "\n" << outcome.log;
        EXPECT_THAT(outcome.log, testing::HasSubstr(complaint));
    }
    // The S key is enough for walking back, which shows that the failure above concerns the
    // direction and not the whole binding.
    EXPECT_EQ(Play("keyboard", "act Backward", "Backward").exitCode, 0);
}

}  // namespace
