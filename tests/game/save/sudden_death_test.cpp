/*
 * Forks the game as a child process, kills it at random moments while it writes its files, then
 * checks that what is left on disk still parses and that a new run can continue from it. The child
 * stops itself once it has written everything a few times. The parent waits for that stop, resumes
 * the child and kills it after a short delay. All four children use the same home folder, so later
 * ones start from whatever the earlier ones left behind.
 */
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/input/binding_file.h"
#include "game/input/cross_platform_input.h"
#include "game/menu/options_controller.h"
#include "game/save/save_game_handler.h"
#include "support/playtest_run.h"

namespace {

/// Writes saves, options, bindings and preferences without end, and stops itself once each of them exists.
[[noreturn]] void WriteForEver(const Path& home) {
    constexpr int framesToStart = 10, roundsToStop = 3;
    Runtime runtime({.assets = DUSKARD_ASSETS, .home = home, .repeatable = true});
    RegisterGame();
    Scenes::Get().Open("SandboxAnnex");
    // Counting from -10 gives ten frames without writing. Rounds 0, 1 and 2 then write everything,
    // and round 3 stops before its own writes, so three full sets are on disk by then.
    for (int round = -framesToStart;; ++round) {
        runtime.Frame(1 / 60.f);
        if (round < 0) continue;
        if (round == roundsToStop) std::raise(SIGSTOP);
        SaveGameHandler::Instance()->SaveSerializedData(true);
        CrossPlatformInput::Instance()->SerializeNewControls();
        FindInScene<Vantor::Game::Options::OptionsController>(Inactive::Include)->ApplyOptions(true);
    }
}

void KillWhileWriting(const Path& home, std::chrono::microseconds delay) {
    const pid_t game = fork();
    if (game == 0) WriteForEver(home);
    int status = 0;
    // WUNTRACED makes the wait return for a stopped child too; without it this would block,
    // because the child never ends by itself. A child that dies early fails the assertion below.
    waitpid(game, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status));
    kill(game, SIGCONT);
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    // Collects the killed child, so nothing is still writing when the next child starts or the
    // files are read.
    waitpid(game, &status, 0);
}

bool IsWhole(const Path& file) {
    const std::string text = *ReadFile(file);
    if (file.extension() != ".xml") return static_cast<bool>(Json::Parse(text));
    return static_cast<bool>(BindingFile::FromXml(text, CrossPlatformControlScheme::SchemeType::Keyboard));
}

// Each run takes other moments; --gtest_repeat makes it a long trial.
TEST(SuddenDeath, LeavesEveryFileWholeAndContinueWorks) {
    const TemporaryFolder folder;
    std::random_device chance;
    for (int i = 0; i < 4; ++i) KillWhileWriting(folder.path / "home", std::chrono::microseconds(chance() % 30'000));

    std::set<std::string> kinds;
    for (const Path& file : std::filesystem::recursive_directory_iterator(folder.path / "home")) {
        if (!file.has_extension() || file.extension() == ".cfg") continue;
        EXPECT_TRUE(IsWhole(file)) << file;
        // All saves count as one kind, while other files count by name. The comparison below
        // therefore fails both when a kind is absent and when an unexpected file turns up.
        kinds.insert(file.extension() == ".sav" ? "saves" : file.filename());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"saves", "file.json", "KeyboardInputs.xml", "preferences.json"}));

    // The menu reads every save before it offers to continue, and a run may leave dozens.
    const Outcome continued = RunPlaytest(folder, R"(
        until Hud/Menu/Front/Continue:UiButton.interactable == true
        click Hud/Menu/Front/Continue
        until scene == "SandboxAnnex"
        until PlayerController.isControllable == true)",
                                          "--strict");
    EXPECT_EQ(continued.exitCode, 0) << continued.log;
}

}  // namespace
