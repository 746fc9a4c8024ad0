/*
 * Checks where interface elements end up, in pixels from the bottom left of the screen. Each test
 * shows a scene, changes a screen size, position, parent or text, and then compares edges, poses
 * or text state. Frames are run after changes that the layout must pick up, while the text test
 * reads its results straight away. The last test looks past the layout at the vertices handed to
 * the overlay.
 */
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsHoldOnEveryScreenAndKeepWhatTheGameMoved) {
    Show(R"([
        {"name": "Corner", "components": {"UiRect": {"anchor": "TopRight", "offset": [-20, -10], "size": [200, 100]}}},
        {"name": "Strip", "components": {"UiRect": {"anchor": "BottomEdge", "size": [0, 60], "margin": [10, 0, 30, 0]}},
         "children": [{"name": "Plain"}]}])");
    // On a 1920 by 1080 screen the offset puts the top right corner at (1900, 1070), and the size
    // of 200 by 100 gives the other two edges.
    EXPECT_EQ(Edges("Ui/Corner"), Vec4(1700, 970, 1900, 1070));
    // Plain authors no rect and fills its parent, which spans from 10 to 1920 - 30 = 1890.
    EXPECT_EQ(Edges("Ui/Strip/Plain"), Vec4(10, 0, 1890, 60));

    // Moves the right edge from 1900 to 1800, so the element now sits 120 units from the right of
    // the screen. That distance, not the position, must hold on other screens.
    At("Ui/Corner").SetPosition({1800, 1070, 0});
    // Units scale by the smaller of the two ratios to 1920 by 1080. At 2400 by 1080 that is 1, so
    // the right edge is 2400 - 120 = 2280. At 960 by 720 it is 0.5, so the edge is 960 - 60 = 900
    // and the width halves to 100.
    const std::pair<Resolution, Vec4> screens[] = {{{2400, 1080}, {2080, 970, 2280, 1070}},
                                                   {{3840, 2160}, {3200, 1940, 3600, 2140}},
                                                   {{960, 720}, {800, 665, 900, 715}}};
    for (const auto& [screen, edges] : screens) {
        Window::Get().SetResolution(screen, ScreenMode::Windowed);
        RunFrames();
        EXPECT_EQ(Edges("Ui/Corner"), edges) << screen.width;
    }
}

TEST_F(UiLayoutTest, ARootFacesTheScreenUnderATurnedParent) {
    OpenScene(
        R"([{"name": "Camera", "rotation": [10, 180, 0], "children": [{"name": "Ui", "components": {"UiRoot": {}}}]}])");
    RunFrames();
    EXPECT_THAT(At("Camera/Ui").Forward(), IsNear(Vec3(0, 0, 1)));
}

TEST_F(UiLayoutTest, AnElementStaysWhereItIsPutWhenNewHiddenOrReparented) {
    WriteAsset("icon.json", R"({"components": {"UiRect": {"anchor": "TopLeft"}}})");
    Show(R"([{"name": "Menu", "active": false, "components": {"UiRect": {"anchor": "BottomRight"}}},
             {"name": "Box", "components": {"UiRect": {"anchor": "Left", "size": [300, 300]}}}])");
    SceneObject& icon = Instantiate(Load<Template>("icon.json"), {.parent = At("Ui")});
    SceneObject& menu = At("Ui/Menu");
    // Both elements are placed before a frame has run since the icon was made, and the menu while
    // hidden, so the layout must take over these positions and not reset them to the anchors.
    const Vec3 place(500, 400, 0);
    icon.SetPosition(place);
    menu.Find<UiRect>()->pivot = Vec2(0, 1);
    menu.SetPosition(place);
    menu.SetActive(true);
    RunFrames();
    // With the pivot at the top left, the default size of 100 by 100 reaches right to 600 and down
    // to 300.
    EXPECT_EQ(Edges("Ui/Menu"), Vec4(500, 300, 600, 400));
    icon.SetParent(At("Ui/Box"));
    RunFrames();
    EXPECT_THAT(icon.Position(), IsNear(place));
}

TEST_F(UiLayoutTest, LinesAndGridsPlaceTheirActiveChildren) {
    Show(R"([
        {"name": "Row", "components": {"UiRect": {"anchor": "BottomLeft", "size": [500, 100]},
                                       "UiRow": {"padding": [10, 0, 20, 0], "spacing": 5, "align": "Left"}},
         "children": [{"name": "A", "components": {"UiRect": {"size": [65, 40]}}}, {"name": "Off", "active": false}, {"name": "B"}]},
        {"name": "Grid", "components": {"UiRect": {"anchor": "TopLeft", "size": [210, 0], "fitHeight": true}, "UiGrid": {"spacing": [10, 20]}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}])");
    // A starts after the padding of 10 and is centred in height: (100 - 40) / 2 = 30.
    EXPECT_EQ(Edges("Ui/Row/A"), Vec4(10, 30, 75, 70));
    // B has no size of its own and takes what is left, from 75 + 5 = 80 to 500 - 20 = 480. The
    // inactive child costs neither room nor spacing.
    EXPECT_EQ(Edges("Ui/Row/B"), Vec4(80, 0, 480, 100));
    // Two cells of 100 and a gap of 10 fill the width of 210, so C wraps. Two rows and a gap of 20
    // make the height 220, and 1080 - 220 = 860.
    EXPECT_EQ(Edges("Ui/Grid"), Vec4(0, 860, 210, 1080));
    EXPECT_EQ(Edges("Ui/Grid/B"), Vec4(110, 980, 210, 1080));
    EXPECT_EQ(Edges("Ui/Grid/C"), Vec4(0, 860, 100, 960));
}

TEST_F(UiLayoutTest, AColumnGrowsWithItsWrappedTextInTheSameFrame) {
    Show(R"([{"name": "Box", "components": {"UiRect": {"size": [200, 0], "fitHeight": true}, "UiColumn": {}},
              "children": [{"name": "Text", "components": {"UiText": {"text": "añejo"}}}]}])");
    const float oneLine = At<UiRect>("Ui/Box").Size().y;
    At<UiText>("Ui/Box/Text").text = "añejo añejo añejo\nx";
    RunFrames();
    // The three words wrap onto two lines and the line break adds a third.
    EXPECT_NEAR(At<UiRect>("Ui/Box").Size().y, 3 * oneLine, 1);
    EXPECT_FALSE(At<UiText>("Ui/Box/Text").IsClipped());
}

TEST_F(UiLayoutTest, TextFollowsTheLanguageAndShrinksOrReportsClipping) {
    WriteAsset("lang/English.json", R"({"Quit": "Quit"})");
    WriteAsset("lang/Spanish.json", R"({"Quit": "Abandonar"})");
    // The language files are written before the restart, so that the engine finds them as it comes
    // up.
    Restart();
    Show(R"([{"name": "Text", "components": {"UiRect": {"size": [110, 100]}, "UiText": {"phrase": "Quit"}}}])");
    UiText& text = At<UiText>("Ui/Text");
    EXPECT_FALSE(text.IsClipped());
    Localization::Get().SetLanguage(1);
    EXPECT_EQ(text.text, "Abandonar");
    EXPECT_TRUE(text.IsClipped());
    // A lower limit lets the font shrink until the longer word fits.
    text.minFontSize = 12;
    EXPECT_FALSE(text.IsClipped());
}

TEST_F(UiLayoutTest, ImagesReachTheOverlayClippedFilledAndFaded) {
    Show(
        R"([{"name": "View", "components": {"UiRect": {"anchor": "BottomLeft", "size": [500, 50]}, "UiClip": {}, "UiGroup": {"alpha": 0.5}},
              "children": [{"name": "Bar", "components": {"UiRect": {"anchor": "BottomLeft", "size": [400, 100]},
                  "UiImage": {"sprite": "textures/ui/panel.png", "border": [12, 12, 12, 12], "fill": 0.25}}}]}])");
    Vec3 reach;
    for (const Vertex& vertex : Overlay::Get().Vertices()) {
        reach = glm::max(reach, vertex.position);
        // Half of 255 is about 128.
        EXPECT_NEAR(vertex.color[3], 128, 1);
    }
    // A quarter of the bar's 400 is 100 wide, and the clip cuts its height from 100 to the view's
    // 50.
    EXPECT_THAT(reach, IsNear({100, 50, 0}));
}

}  // namespace
}  // namespace engine
