/*
 * Runs the game manager in a scene of a floor, the game, the HUD and the player, and judges it by
 * what the player would notice: stopped time, blur, cursor, messages, hints, the light bar and the
 * hand-over to another scene. Keys go in through the shared devices and take effect only in the
 * frames that follow, so a test alternates between acting, running frames or seconds, and reading
 * the manager's fields back. The waits are chosen against the lengths of the fades and hints under
 * test, so changing those lengths can change what a check proves.
 */
#include "game/core/game_manager.h"

#include <fstream>

#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/post_volume.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/blur.h"
#include "game/core/ui_fade_panel.h"
#include "game/input/cross_platform_input.h"
#include "game/save/prefs.h"
#include "game/save/save_game_handler.h"
#include "support/game_test.h"

namespace {

using Duskard::Prefs::Prefs;
using testing::ElementsAre;

class GameManagerTest : public GameTest {
protected:
    GameManagerTest() {
        OpenScene(R"([{"name": "Floor", "position": [0, -0.5, 0], "scale": [9, 1, 9], "components": {"BoxShape": {}}},
                      {"template": "templates/game.json"}, {"template": "templates/hud.json"},
                      {"template": "templates/player.json"}])");
        // Lets the scene's start-up finish before the manager is looked up.
        RunSeconds(1);
        game = Duskard_GameManager::Instance();
    }

    void TapPause() { Tap(Key::Escape); }

    /// Also waits out the fades that follow.
    void Tap(Key key) {
        // Frames must run between press and release, or the release would overwrite the press
        // before an update had seen it.
        Devices::Get().SetKey(key, true);
        RunFrames();
        Devices::Get().SetKey(key, false);
        RunSeconds(1.1f);
    }

    // Keeps the order in which the panel's children are found, so callers check the order of the
    // rows as well as their texts.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const Ref<UiText> text : game->NotificationPanel->FindAllInChildren<UiText>()) texts.push_back(text->text);
        return texts;
    }

    static bool IsBlurred(Ref<Camera> camera) { return camera->Find<Blur>()->IsEnabled(); }

    // Becomes empty when the manager goes with its scene, which the tests of scene changes rely
    // on.
    Ref<Duskard_GameManager> game;
};

TEST_F(GameManagerTest, PauseStopsTimeAndHintsButNotTheGreyscaleOrTheToast) {
    const PostVolume& volume = *game->scriptManager->ArmsCamera->Find<PostVolume>();
    // The tap alone runs for 1.1 s, far longer than this hint's 0.2 s, so a hint still shown later
    // proves that its clock stood still.
    game->ShowHint("Listen", 0.2f);
    game->saveShowTime = 0;
    game->ShowSaveNotification();
    TapPause();
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(volume.Current().colorGrading->saturation, -100);
    EXPECT_FALSE(game->SaveNotification->Object().IsActiveSelf());
    RunSeconds(3);
    EXPECT_TRUE(game->HintNotification->IsActiveSelf());

    TapPause();
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(volume.Current().colorGrading->saturation, 0);
    RunSeconds(1);
    EXPECT_FALSE(game->HintNotification->IsActiveSelf());
}

TEST_F(GameManagerTest, TheInventoryGivesWayToThePauseAndToOtherUsesOfTheScreen) {
    Tap(Key::Tab);
    EXPECT_TRUE(game->TabButtonPanel->IsActive());
    EXPECT_FALSE(game->CheckController());
    // The first tap closes the inventory and pauses, the second resumes, and the inventory must
    // not come back with it.
    TapPause();
    TapPause();
    EXPECT_FALSE(game->TabButtonPanel->IsActiveSelf());
    EXPECT_TRUE(game->CheckController());

    TapPause();
    Tap(Key::Tab);
    EXPECT_FALSE(game->TabButtonPanel->IsActiveSelf());
    // Resumes first, so that the overlap guard alone can be what keeps the inventory shut.
    TapPause();
    game->UIPreventOverlap(true);
    Tap(Key::Tab);
    EXPECT_FALSE(game->TabButtonPanel->IsActiveSelf());
}

TEST_F(GameManagerTest, TheStickyLockOutlastsAPauseAndKeepsItsOwnBlur) {
    const ScriptManager& rig = *game->scriptManager;
    // The lock blurs the main camera and the pause blurs the arms camera, so ending the pause must
    // clear only the second.
    game->LockPlayerControls(locks::examineBegins);
    TapPause();
    EXPECT_TRUE(IsBlurred(rig.ArmsCamera));
    EXPECT_TRUE(Devices::Get().cursorVisible);

    TapPause();
    EXPECT_FALSE(game->CheckController());
    EXPECT_TRUE(IsBlurred(rig.MainCamera));
    EXPECT_FALSE(IsBlurred(rig.ArmsCamera));
    EXPECT_TRUE(Devices::Get().cursorLocked);

    game->LockPlayerControls(locks::examineEnds);
    EXPECT_TRUE(game->CheckController());
    EXPECT_FALSE(IsBlurred(rig.MainCamera));
}

TEST_F(GameManagerTest, KeepsTheThreeNewestMessagesAndOneOfEachId) {
    for (const char* text : {"a", "b", "c"}) game->AddMessage(text);
    game->AddPickupMessage("key");
    game->AddSingleMessage("full", "space");
    game->AddSingleMessage("again", "space");
    RunFrames(3);
    // Five rows were accepted, a, b, c, the key and "full", and the three newest remain. "again"
    // was dropped because a row with the id "space" was still up.
    EXPECT_THAT(Messages(), ElementsAre("C", "PICKED UP KEY", "FULL"));

    // By now the rows have gone, which frees the id for a new message.
    RunSeconds(4);
    game->AddSingleMessage("again", "space");
    EXPECT_THAT(Messages(), ElementsAre("AGAIN"));
}

/// The rows are hidden while the inventory is open, and are laid out only once they are shown.
TEST_F(GameManagerTest, AMessageGivenWhileTheInventoryIsOpenSlidesInOnceItCloses) {
    // Follows the path anew on each call, so it reads whichever row is first at that moment.
    const auto slid = [this] { return game->NotificationPanel->Child(0)->Child(0)->LocalPosition().x; };
    game->AddMessage("shown");
    RunFrames();
    const float start = slid();
    RunSeconds(2);
    const float rest = slid();
    // Makes sure that the slide is long enough for the margin of 5 below to tell its start from
    // its end.
    ASSERT_GT(rest - start, 30);
    RunSeconds(2);

    Tap(Key::Tab);
    game->AddMessage("hidden");
    // Tap would wait 1.1 s after the release, and the slide would be well under way before it
    // could be measured.
    Devices::Get().SetKey(Key::Tab, true);
    RunFrames();
    Devices::Get().SetKey(Key::Tab, false);
    RunFrames();
    ASSERT_TRUE(game->NotificationPanel->IsActive());
    EXPECT_LT(slid(), start + 5);
    RunSeconds(2);
    EXPECT_NEAR(slid(), rest, 1);
}

TEST_F(GameManagerTest, AHintReplacesTheLastAndTakesItsTipsAlong) {
    const MessageTip tips[] = {{"Use", "", "Open"}, {"Fire", "", "Hit"}};
    game->ShowHint("First", 1, tips);
    RunSeconds(1.5f);
    // Passes the last tip only, so one "Fire" tip must remain and neither of the first hint's two.
    game->ShowHint("Second", 1, std::span(tips).last(1));
    RunSeconds(1.5f);
    ASSERT_EQ(game->HintTipsPanel->ChildCount(), 1);
    EXPECT_THAT(std::string(game->HintTipsPanel->FindInChildren<UiImage>()->sprite.Name()),
                testing::HasSubstr("MouseLeft"));
    EXPECT_EQ(game->HintNotification->Find<UiImage>()->color.a, 0.8f);
    EXPECT_EQ(game->HintNotification->Child(0)->Find<UiText>()->color.a, 1);

    // The second hint is still whole 1.5 s after its call and has gone, tips included, after 2.5
    // s.
    RunSeconds(1);
    EXPECT_FALSE(game->HintNotification->IsActiveSelf());
    EXPECT_EQ(game->HintTipsPanel->ChildCount(), 0);
}

TEST_F(GameManagerTest, TheLightBarStaysForALightDrawnWhileItFadesOut) {
    game->ShowLightPercentagle(80);
    RunSeconds(1);
    game->ShowLightPercentagle(80, false);
    RunFrames(3);
    game->ShowLightPercentagle(45);
    // Long enough for the interrupted fade-out to have hidden the bar, had the new call not
    // cancelled it.
    RunSeconds(3);
    EXPECT_TRUE(game->LightPercentagle->IsActive());
    EXPECT_FLOAT_EQ(game->LightPercentagle->FindInChildren<UiSlider>()->Value(), 0.45f);

    game->ShowLightPercentagle(45, false);
    RunSeconds(1);
    EXPECT_FALSE(game->LightPercentagle->IsActive());
}

TEST_F(GameManagerTest, RetryHandsOverOnlyOnceTheScreenIsBlack) {
    game->ShowDeadPanel();
    TapPause();
    EXPECT_FALSE(game->isPaused);

    game->Retry();
    RunFrames(10);
    EXPECT_EQ(Prefs::Game_LoadState(), Duskard::Prefs::NewGame);
    // Stops at the first frame in which the manager is gone, so the loader scene is looked at
    // before later frames can move on from it.
    for (int frame = 0; frame < 60 && game; ++frame) RunFrames();
    EXPECT_EQ(Prefs::Game_LoadState(), Duskard::Prefs::LoadSave);
    EXPECT_EQ(Scenes::Get().ActiveName(), "SceneLoader");
}

TEST_F(GameManagerTest, ACarryOverThatCannotBeWrittenGivesControlAndThePictureBack) {
    game->saveHandler->crossSceneSaving = true;
    const Path obstacle = Folders::Get().persistent / "Data";
    // The parent must exist and any real folder must be gone before a plain file can take its
    // name. Nothing can then be written beneath it.
    std::filesystem::create_directories(obstacle.parent_path());
    std::filesystem::remove_all(obstacle);
    std::ofstream(obstacle) << "not a folder";

    game->LoadNextScene("Sandbox");
    EXPECT_FALSE(game->CheckController());
    RunSeconds(2);
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->CheckController());
    EXPECT_FALSE(game->saveHandler->fadeControl->FadeImage->Object().IsActive());
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
