/*
 * Follows the player's options from the menu's controls through an apply into the engine and the
 * options file, and from that file back into a later run. The fixture finds controls by row name
 * and can start a run on a given file. The tests cover the full round trip, failed writes, damaged
 * files, the quality preset and the touch variant. Setting a control changes nothing in the engine
 * by itself: ApplyOptions passes the values on and writes them.
 */
#include <chrono>

#include "engine/audio/audio.h"
#include "engine/base/preferences.h"
#include "engine/base/text.h"
#include "engine/render/post_volume.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_text.h"
#include "game/core/script_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/menu/option_behaviour.h"
#include "game/menu/options_controller.h"
#include "game/player/mouse_look.h"
#include "game/save/config_handler.h"
#include "support/failing_calls.h"
#include "support/game_test.h"

namespace {

class OptionsTest : public GameTest {
protected:
    using GameTest::GameTest;

    static Path File() { return Folders::Get().persistent / "Data/file.json"; }

    // Volume is the one row sought on the General page, so any other row of that page needs its
    // own case here. A row may be a path: "Screen/Resolution" becomes
    // ".../Content/Screen/Resolution/Control".
    static SceneObject& Control(const std::string& row) {
        return At(
            (row == "Volume" ? "Hud/Menu/Options/Pages/General/" : "Hud/Menu/Options/Pages/Graphic/View/Content/") +
            row + "/Control");
    }

    void OpenOptions() {
        Enter("MainMenu");
        AdvancedMenuUI::Instance()->ShowTabPanel("Options");
        AdvancedMenuUI::Instance()->SelectTab(AdvancedMenuUI::OptionTab::Graphic);
    }

    // The order matters: the old run has ended before the file is replaced, and the file is in
    // place before the new scene reads it. The player's template is there for the tests that look
    // at MouseLook. A failed ASSERT leaves only this helper, not the test that called it.
    void EnterWithFile(std::string_view content) {
        Restart();
        ASSERT_TRUE(ReplaceFile(File(), content));
        OpenScene(R"([{"template": "templates/game.json"}, {"template": "templates/hud.json"},
                      {"template": "templates/player.json"}])");
        RunSeconds(0.25f);
    }
};

TEST_F(OptionsTest, EveryOptionReachesTheEngineOnApplyAndAgainInTheNextRun) {
    OpenOptions();
    // Values are given as text, the form in which the controls take them and the file keeps them.
    // For a dropdown it is the index of the choice, for a slider the number itself.
    const std::pair<const char*, const char*> choices[] = {{"Screen/Resolution", "1"}, {"Antialiasing", "2"},
                                                           {"Textures", "1"},          {"Shadows", "0"},
                                                           {"ShadowDistance", "12.5"}, {"Volume", "0.75"}};
    for (const auto& [row, value] : choices) {
        // Each control is used with its own tab open, so the page is switched for Volume and back
        // afterwards for the toggles. The std::string makes this a comparison of text, not of
        // pointers.
        if (row == std::string("Volume")) AdvancedMenuUI::Instance()->SelectTab(AdvancedMenuUI::OptionTab::General);
        Control(row).Find<OptionBehaviour>()->SetValue(value);
    }
    AdvancedMenuUI::Instance()->SelectTab(AdvancedMenuUI::OptionTab::Graphic);
    for (const char* row : {"Bloom", "Grain", "MotionBlur", "Ambient", "VSync"}) Control(row).Send("ChangeToggle");
    // The Volume control already holds 0.75 here, which shows that a choice waits for the apply.
    EXPECT_EQ(Audio::Get().masterVolume, 1);
    AdvancedMenuUI::Instance()->ApplyOptions();

    const auto expectApplied = [] {
        const Quality& quality = Renderer::Get().quality;
        // An index is not always the engine's value: choice 2 of Antialiasing gives 4, and choice
        // 1 of Textures gives a limit of 2. The shadow choice 0 stays 0, and the toggle turned
        // VSync off.
        EXPECT_EQ(std::tuple(quality.antialiasing, quality.textureLimit, quality.shadowResolution,
                             quality.shadowDistance, quality.verticalSync),
                  std::tuple(4, 2, 0, 12.5f, false));
        const PostProfile& post = FindInScene<PostVolume>()->Current();
        EXPECT_FALSE(post.bloom->enabled || post.grain->enabled || post.motionBlur->enabled ||
                     post.ambientOcclusion->enabled);
        EXPECT_EQ(Audio::Get().masterVolume, 0.75f);
        EXPECT_EQ(Window::Get().Width(), 1600);
        EXPECT_EQ(Window::Get().Mode(), ScreenMode::Windowed);
    };
    expectApplied();
    const Json file = *Json::Parse(*ReadFile(File()));
    EXPECT_EQ(file["settings_pc"]["general"]["volume"], "0.75");
    EXPECT_EQ(file["settings_pc"]["graphic"]["bloom"], "False");

    Restart();
    // No options menu is opened in this run, so the values can only have come from what was kept.
    Enter("Sandbox");
    expectApplied();
}

TEST_F(OptionsTest, AFailedWriteOfAnyFileOfThePlayersIsShownWhereTheyAre) {
    struct Case {
        const char* scene;
        const char* folder;
        std::function<void()> write;
        const char* told;
    };
    const auto applyVolume = [] {
        Control("Volume").Find<OptionBehaviour>()->SetValue("0.5");
        AdvancedMenuUI::Instance()->ApplyOptions();
    };
    // Stands in for a real rebinding: the input is marked as changed and reports it, so that the
    // apply has controls to write.
    const auto applyRebind = [] {
        CrossPlatformInput& input = *CrossPlatformInput::Instance();
        input.unsavedChanges = true;
        input.OnRebined();
        AdvancedMenuUI::Instance()->ApplyOptions();
    };
    // The second column is the folder, below the test's home, in which the rename is made to fail.
    // Each kind of file has its own message.
    const Case cases[] = {
        {"MainMenu", "persistent/Data", applyVolume, "The options could not be saved"},
        {"Sandbox", "persistent/Data", applyVolume, "The options could not be saved"},
        {"MainMenu", "data/Data", applyRebind, "The controls could not be saved"},
        {"MainMenu", "data/Data", [] { FindInScene<ConfigHandler>()->Serialize("Video", "Gamma", "2"); },
         "The configuration could not be saved"},
        {"MainMenu", "data", [] { Preferences::Get().Set("Volume", 0.5f); }, "The settings could not be saved"},
    };
    for (const auto& [scene, under, write, told] : cases) {
        SCOPED_TRACE(told);
        Enter(scene);
        AdvancedMenuUI::Instance()->ShowTabPanel("Options");
        // The failure lasts until the end of this pass, so it is gone when the next scene is
        // entered. It is set up only after the menu is open, so that just the write under test
        // meets it.
        const FailingCall failing("rename", folder.path / "home" / under);
        write();
        RunSeconds(1);
        // Without this check, a notice could pass although the write never got as far as the
        // rename.
        EXPECT_TRUE(failing.Failed());
        const UiText& notice = At<UiText>("Hud/Menu/Options/Notice");
        EXPECT_TRUE(notice.Object().IsActiveSelf());
        EXPECT_EQ(notice.text, told);
        const std::string warning = ToUpper(told);
        // In the game the same message must also appear in capitals on some other label, since a
        // player there may not be looking at the menu. In the main menu no such label may exist.
        const bool onTheHud = std::ranges::any_of(
            FindAllInScene<UiText>(), [&](Ref<UiText> label) { return label != &notice && label->text == warning; });
        EXPECT_EQ(onTheHud, scene == std::string("Sandbox"));
        // Taking the errors also empties the list for the next case.
        EXPECT_FALSE(TakeErrors().empty());
    }
}

TEST_F(OptionsTest, AppliedOptionsShowNoSavedGameIcon) {
    Enter("Sandbox");
    AdvancedMenuUI::Instance()->ApplyOptions();
    RunFrames(3);
    // The file proves that something was written. Otherwise the missing icon would mean nothing.
    EXPECT_TRUE(FileExists(File()));
    EXPECT_FALSE(At("Hud/Saved").IsActive());
}

TEST_F(OptionsTest, ABadValueGivesItsDefaultAndAnErrorAndSparesTheOthers) {
    // The cases are an index out of range, a negative one, a word that is no truth value, a number
    // that is not finite, a number where text is expected and a list in place of the whole group.
    // The valid volume beside them must survive each one.
    for (const char* bad :
         {R"("graphic": {"resolution": "99"})", R"("graphic": {"shadows": "-1"})", R"("graphic": {"vsync": "maybe"})",
          R"("graphic": {"shadow_distance": "nan"})", R"("graphic": {"textures": 0})", R"("graphic": [])"}) {
        SCOPED_TRACE(bad);
        EnterWithFile(fmt::format(R"({{"settings_pc": {{"general": {{"volume": "0.5"}}, {}}}}})", bad));
        EXPECT_EQ(TakeErrors().size(), 1u);
        // The apply sends on what the menu holds, so the checks below see the defaults that
        // replaced the bad value.
        AdvancedMenuUI::Instance()->ApplyOptions();
        const Quality& quality = Renderer::Get().quality;
        EXPECT_EQ(
            std::tuple(quality.textureLimit, quality.shadowResolution, quality.shadowDistance, quality.verticalSync),
            std::tuple(0, 2, 30, true));
        EXPECT_EQ(Window::Get().Width(), 1280);
        EXPECT_EQ(Audio::Get().masterVolume, 0.5f);
    }

    // The number can be parsed but is far too large, so the sensitivity falls back to 1, here
    // without any apply.
    EnterWithFile(R"({"settings_pc": {"general": {"sensitivity": "1e9"}}})");
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(FindInScene<MouseLook>()->sensitivityX, 1);
}

TEST_F(OptionsTest, AFileOfCountlessMembersWithABadValueIsReadInTimeProportionalToIt) {
    // A damaged or hostile file: each member taken again by a search among those before took minutes over these.
    std::string text = R"({"settings_pc": {"graphic": {"vsync": "maybe"}})";
    // The extra members sit beside "settings_pc", not inside it, and must be passed over without
    // an error of their own.
    for (int i = 0; i < 100000; ++i) text += fmt::format(R"(, "k{}": {})", i, i);
    // The measured time includes the restart, the write and the opening of the scene, so the limit
    // is generous.
    const auto start = std::chrono::steady_clock::now();
    EnterWithFile(text + "}");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(Renderer::Get().quality.verticalSync);
}

TEST_F(OptionsTest, AMalformedFileIsLoggedAndOneForAPadIsDeleted) {
    // The first breaks off inside a string. The other two are valid JSON with the wrong shape: a
    // list at the top, and a number where the settings belong.
    for (const char* malformed : {R"({"settings_pc": {"general": {"volume": "0.)", "[1]", R"({"settings_pc": 3})"}) {
        EnterWithFile(malformed);
        EXPECT_FALSE(TakeErrors().empty()) << malformed;
        EXPECT_EQ(Audio::Get().masterVolume, 1);
    }
    EnterWithFile(R"({"settings_console": {"general": {"volume": "0.5"}}})");
    EXPECT_EQ(Audio::Get().masterVolume, 1);
    EXPECT_FALSE(FileExists(File()));
}

TEST_F(OptionsTest, ThePresetSetsItsDropdownsAndSaysWhenTheyDiffer) {
    OpenOptions();
    const auto dropdown = [](const char* row) { return Control(row).Find<UiDropdown>(); };
    const auto shown = [&] {
        return std::array{dropdown("Quality")->Value(), dropdown("Antialiasing")->Value(),
                          dropdown("Textures")->Value(), dropdown("Shadows")->Value()};
    };
    // Quality 4 is the entry shown when the other three match no preset, as at the start. Choosing
    // 2 sets them all to 2, and changing Textures alone afterwards brings the 4 back.
    EXPECT_EQ(shown(), (std::array{4, 0, 3, 2}));
    // The shadows already have this value, and so report no change.
    dropdown("Quality")->SetValue(2);
    EXPECT_EQ(shown(), (std::array{2, 2, 2, 2}));
    dropdown("Textures")->SetValue(1);
    EXPECT_EQ(shown(), (std::array{4, 2, 1, 2}));
}

class TouchOptionsTest : public OptionsTest {
protected:
    // The argument reaches GameTest through the constructors that OptionsTest inherits.
    TouchOptionsTest() : OptionsTest({.touch = true}) {}
};

TEST_F(TouchOptionsTest, TheSavedOptionsAreInForceAtTheNextStart) {
    ASSERT_TRUE(ReplaceFile(File(), R"({"settings_pc": {"general": {"volume": "0.4"},
        "graphic": {"resolution": "2", "fullscreen": "0", "vsync": "False"}}})"));
    OpenOptions();
    // Nothing has been applied in this run, so the volume comes straight from the file.
    EXPECT_EQ(Audio::Get().masterVolume, 0.4f);
    EXPECT_EQ(Control("Volume").Find<OptionBehaviour>()->GetValue(), "0.4");
    EXPECT_FALSE(Renderer::Get().quality.verticalSync);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TouchOptionsTest, AnApplyLeavesTheSavedScreenAsItWas) {
    // The first case must keep its saved screen values, and the second must not gain any: a
    // missing member prints as null, hence "nullnull". The comma belongs to the kept text, so that
    // the JSON stays valid when it is empty.
    const std::pair<const char*, const char*> cases[] = {{R"("resolution": "2", "fullscreen": "0",)", R"("2""0")"},
                                                         {"", "nullnull"}};
    for (const auto& [kept, written] : cases) {
        ASSERT_TRUE(
            ReplaceFile(File(), fmt::format(R"({{"settings_pc": {{"graphic": {{{} "vsync": "True"}}}}}})", kept)));
        OpenOptions();
        AdvancedMenuUI::Instance()->ApplyOptions();
        const Json graphic = (*Json::Parse(*ReadFile(File())))["settings_pc"]["graphic"];
        EXPECT_EQ(graphic["resolution"].Print() + graphic["fullscreen"].Print(), written);
    }
}

}  // namespace
