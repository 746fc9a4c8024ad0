/*
 * Checks how mouse and finger input turns into hover, press, drag and drop calls. The listener
 * components append words to one shared string, and the helpers of the base fixture move the
 * pointer and run frames. A test then compares the string, so the order of calls counts as much as
 * their presence. Reading the string empties it, which some tests use to drop the calls of their
 * setup.
 */
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_joystick.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

std::string heard;

class Ear : public Component, public PressListener, public HoverListener, public DropListener {
public:
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnDrop(const PointerEvent& event) override { Note("gets-" + event.dragged->name); }

private:
    void Note(const std::string& what) const { heard += Object().name + "." + what + " "; }
};

class Piece : public Component, public DragListener {
public:
    // From here on the pointer sees through the dragged piece. Otherwise the piece, which follows
    // the pointer, would cover the element it is to be dropped on.
    void OnBeginDrag(const PointerEvent&) override { Find<UiGroup>()->catchesPointer = false; }
    void OnDrag(const PointerEvent& event) override { Object().SetPosition(Vec3(event.position, 0)); }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

class Tile : public Component, public ColliderPressListener {
public:
    void OnColliderPressed() override { heard += "tile "; }
};

class UiPointerTest : public UiTest {
protected:
    UiPointerTest() {
        TypeRegistry::Get().Add<Ear, Piece, Tile>();
        Show(R"([
            {"name": "A", "components": {"UiRect": {"anchor": "Top"}, "Ear": {}},
             "children": [{"name": "Piece", "components": {"UiRect": {}, "UiImage": {}, "UiGroup": {}, "Piece": {}}}]},
            {"name": "B", "components": {"UiRect": {"anchor": "Right"}, "Ear": {}}},
            {"template": "templates/ui/joystick.json"}])");
        // The string is global and outlives a fixture, so words left by an earlier test must go.
        heard.clear();
    }

    static std::string Heard() { return std::exchange(heard, {}); }
};

TEST_F(UiPointerTest, AClickNeedsBothEndsOnTheElementAndSurvivesAWobble) {
    // Three pixels each way still count as a click and start no drag.
    Drag(Middle("Ui/A"), Middle("Ui/A") + 3.f);
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.click ");
    Drag(Middle("Ui/B"), {900, 500});
    // The press began on B, so B hears the release even though the pointer has left it, but no
    // click follows.
    EXPECT_EQ(Heard(), "A.exit B.enter B.down B.exit B.up ");
}

TEST_F(UiPointerTest, AStillPointerHoversWhatAppearsUnderItOnlyOnceItStirs) {
    const Vec2 a = Middle("Ui/A");
    At("Ui/A").SetActive(false);
    Point(a);
    At("Ui/A").SetActive(true);
    // The element appears under a resting pointer. Frames alone must not make it hovered, as the
    // next small move does.
    RunFrames(2);
    EXPECT_EQ(Heard(), "");
    Point(a + 2.f);
    RunFrames();
    EXPECT_EQ(Heard(), "A.enter ");
}

TEST_F(UiPointerTest, DraggingCancelsThePressAndDropsOnWhatLiesBeneath) {
    Drag(Middle("Ui/A"), Middle("Ui/B"));
    // The start of the drag releases A without a click. B is entered and receives the drop before
    // the piece hears that its drag ended.
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.exit B.enter B.gets-Piece end ");
}

TEST_F(UiPointerTest, ADragEndsWhenItsPanelClosesAndTheCursorIsCaptured) {
    Point(Middle("Ui/A"));
    Set(Key::MouseLeft, true);
    Point({900, 500});
    Heard();
    At("Ui/A").SetActive(false);
    // Closing the panel ends the drag, and with the cursor locked the later click on B goes
    // unheard.
    Devices::Get().cursorLocked = true;
    RunFrames();
    Set(Key::MouseLeft, false);
    Click(Middle("Ui/B"));
    EXPECT_EQ(Heard(), "end ");
}

TEST_F(UiPointerTest, WhatIsHeldMayBeDestroyed) {
    Finger(0, true, Middle("Ui/A"));
    Finger(0, true, {900, 500});
    At("Ui/A").Destroy();
    RunFrames();
    // Drops what was heard up to the destruction. After it the finger still hovers B, but lifting
    // it there gives no press, click or drop.
    Heard();
    Finger(0, true, Middle("Ui/B"));
    Finger(0, false, Middle("Ui/B"));
    EXPECT_EQ(Heard(), "B.enter B.exit ");
}

TEST_F(UiPointerTest, EachFingerWorksItsOwnElement) {
    const UiJoystick& stick = At<UiJoystick>("Ui/Joystick");
    const Vec2 center = Middle("Ui/Joystick");
    Finger(0, true, center);
    Finger(1, true, Middle("Ui/B"));
    // Far beyond the rim of the stick, so the value is held at a length of 1.
    Finger(0, true, center + Vec2(0, 600));
    // A second finger on a stick that is already held must not take it over.
    Finger(2, true, center + Vec2(90, 0));
    Finger(2, false, center);
    Finger(1, false, Middle("Ui/B"));
    EXPECT_EQ(Heard(), "B.enter B.down B.up B.click B.exit ");
    EXPECT_EQ(stick.Value(), Vec2(0, 1));
    // The first finger is still down, yet the value returns to zero at once, without a frame.
    At("Ui/Joystick").SetActive(false);
    EXPECT_EQ(stick.Value(), Vec2(0));
}

TEST_F(UiPointerTest, CollidersArePressedThroughALookAreaButNotThroughAPanel) {
    OpenScene(R"([
        {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}},
        {"name": "Tile", "position": [0, 0, 3], "components": {"BoxShape": {}, "Tile": {}}},
        {"name": "Ui", "components": {"UiRoot": {}, "UiPointerInput": {}}, "children": [
            {"name": "Look", "active": false, "components": {"UiEvents": {}}},
            {"name": "Panel", "active": false, "components": {"UiImage": {}}}]}])");
    const Vec2 onTile(1000, 560);
    Click(onTile);
    Click({100, 100});
    EXPECT_EQ(Heard(), "tile ");

    // With a locked cursor the position no longer matters: the same corner that missed the tile
    // before now presses it.
    Devices::Get().cursorLocked = true;
    Click({100, 100});
    EXPECT_EQ(Heard(), "tile ");
    Devices::Get().cursorLocked = false;

    At("Ui/Look").SetActive(true);
    // A touch on the look area reaches the tile behind it, while the panel's image below stops the
    // click.
    Finger(0, true, onTile);
    EXPECT_EQ(Heard(), "tile ");
    At("Ui/Panel").SetActive(true);
    Click(onTile);
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace engine
