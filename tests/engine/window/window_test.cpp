/*
 * Checks which window settings persist. Each window is a temporary, gone after its statement, so a
 * later one can know a size only from the preferences.
 */
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include "engine/base/preferences.h"
#include "engine/base/task_pool.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(Window, RemembersAChosenSizeAndModeButNotAOneOffOrADamagedOne) {
    TaskPool pool;
    const TemporaryFolder folder;
    Preferences preferences(folder.path / "preferences.json");
    EXPECT_EQ(Window().Size(), Vec2(1280, 720));

    Window().SetResolution({1600, 900}, ScreenMode::Borderless);
    // An explicit size ignores the stored mode and leaves the stored size alone.
    EXPECT_EQ(Window(Resolution{640, 480}).Mode(), ScreenMode::Windowed);
    EXPECT_EQ(Window().Size(), Vec2(1600, 900));
    EXPECT_EQ(Window().Mode(), ScreenMode::Borderless);

    preferences.Set("ScreenWidth", -4);
    EXPECT_EQ(Window().Size(), Vec2(1280, 720));
}

}  // namespace
}  // namespace engine
