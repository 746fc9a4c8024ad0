/*
 * Opens the House, gives objectives through ObjectiveManager and reads the outcome from the Hud.
 * One test is about the order of the notices and the other about the height of a long entry in the
 * list.
 */
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/inventory/objective_manager.h"
#include "support/game_test.h"

namespace {

class ObjectivesTest : public GameTest {
protected:
    /// The texts of the notices that show, from the top.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        // Notices that do not show can remain as inactive children, so these are passed over.
        for (const SceneObject* notice : At("Hud/Main/Objectives/Notices").Children()) {
            if (notice->IsActiveSelf()) texts.push_back(notice->FindInChildren<UiText>()->text);
        }
        return texts;
    }
};

TEST_F(ObjectivesTest, TheCompletionIsAnnouncedAboveTheObjectiveThatItGives) {
    Enter("House");
    ObjectiveManager& manager = *ObjectiveManager::Instance();
    // Its last half found, the medallion's objective gives the one of the cellar door.
    manager.AddObjective(6, 4, false);
    manager.CompleteObjective(6, false);
    manager.CompleteObjective(6, false);
    RunFrames();
    const std::vector<std::string> shown = Notices();
    // Entering the level may have put up notices of its own, so the two that matter are counted
    // from the end.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "Objective Updated");
    EXPECT_EQ(shown.back(), "Open the cellar door, behind the boards in the hall");
}

TEST_F(ObjectivesTest, ALongObjectiveTakesMoreLinesAtTheSameSize) {
    Enter("House");
    ObjectiveManager::Instance()->AddObjective(4, 4, false);
    RunFrames(2);
    UiText& longOne = At<UiText>("Hud/Main/Objectives/List/Objective4/Text");
    EXPECT_FALSE(longOne.IsClipped());
    // An entry half as high again as a short one shows that it has grown with its wrapped text.
    EXPECT_GT(At<UiRect>("Hud/Main/Objectives/List/Objective4").Size().y,
              1.5f * At<UiRect>("Hud/Main/Objectives/List/Objective0").Size().y);
}

}  // namespace
