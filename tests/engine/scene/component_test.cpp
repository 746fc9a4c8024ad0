#include "support/engine_test.h"

namespace engine {
namespace {

/// Something that components of unrelated types may also be.
class Switchable {
public:
    virtual ~Switchable() = default;
    virtual void Switch() = 0;
};

class Lamp : public Component {
public:
    float brightness = 1;
};

class FlickeringLamp : public Lamp {};

/// A component whose `Switchable` part lies at another address than its `Component` part.
class Lever : public Component, public Switchable {
public:
    void Switch() override {}
};

namespace kitchen {
/// The same name and size as the other `Lamp`, and no relation of it.
class Lamp : public Component {
public:
    float brightness = 1;
};
}  // namespace kitchen

/// Counts the moves it is told of.
class Mover : public Component {
public:
    int moves = 0;

    void OnMoved() override { ++moves; }
};

using ComponentTest = EngineTest;

// Objects remember which of their components listen for moves, by place in their list. A listener placed beyond what
// they keep flags for, or moved up the list when a component before it goes, must still hear every move.
TEST_F(ComponentTest, EveryListenerHearsAMoveWhereverItLiesAmongTheComponents) {
    SceneObject& cart = CreateObject("Cart");
    Mover& first = cart.Add<Mover>();
    Lamp& lamp = cart.Add<Lamp>();
    for (int i = 0; i < 6; ++i) cart.Add<Lamp>();
    Mover& last = cart.Add<Mover>();
    Mover& child = CreateObject("Wheel", cart).Add<Mover>();

    // A move is told once until someone reads the pose again.
    const auto move = [&](float x) {
        (void)child.Position();
        cart.SetPosition({x, 0, 0});
    };
    move(1);
    EXPECT_EQ(first.moves, 1);
    EXPECT_EQ(last.moves, 1);
    EXPECT_EQ(child.moves, 1);

    first.DestroyComponent();
    lamp.DestroyComponent();
    RunFrames();
    ASSERT_EQ(cart.Components().size(), 7u);
    move(2);
    EXPECT_EQ(last.moves, 2);
    EXPECT_EQ(child.moves, 2);

    Mover& added = cart.Add<Mover>();
    move(3);
    EXPECT_EQ(last.moves, 3);
    EXPECT_EQ(added.moves, 1);
}

// Each type is asked about here for the first time, and about the types that are not one before those that are, so
// that an answer kept under the wrong key would show as a miss.
TEST_F(ComponentTest, AsFindsAComponentThroughItsBasesAndInterfacesAndNothingElse) {
    static_assert(sizeof(Lamp) == sizeof(kitchen::Lamp));
    SceneObject& hall = CreateObject("Hall");
    Lamp& lamp = hall.Add<Lamp>();
    FlickeringLamp& flickering = hall.Add<FlickeringLamp>();
    kitchen::Lamp& namesake = hall.Add<kitchen::Lamp>();
    Lever& lever = hall.Add<Lever>();
    Lever& otherLever = hall.Add<Lever>();
    ASSERT_EQ(lamp.GetType().name, namesake.GetType().name);

    // The first pass asks `dynamic_cast`; the second is answered from what the first kept.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(As<Lamp>(namesake), nullptr);
        EXPECT_EQ(As<Lamp>(lever), nullptr);
        EXPECT_EQ(As<Lamp>(lamp), &lamp);
        EXPECT_EQ(As<Lamp>(flickering), &flickering);
        EXPECT_EQ(As<FlickeringLamp>(lamp), nullptr);
        EXPECT_EQ(As<FlickeringLamp>(flickering), &flickering);
        EXPECT_EQ(As<kitchen::Lamp>(lamp), nullptr);
        EXPECT_EQ(As<kitchen::Lamp>(namesake), &namesake);
        EXPECT_EQ(As<Switchable>(lamp), nullptr);
        EXPECT_EQ(As<Switchable>(lever), static_cast<Switchable*>(&lever));
        EXPECT_EQ(As<Switchable>(otherLever), static_cast<Switchable*>(&otherLever));
        EXPECT_EQ(As<Component>(namesake), &namesake);
    }
    EXPECT_EQ(hall.Find<Switchable>().Get(), static_cast<Switchable*>(&lever));
    EXPECT_EQ(hall.FindAll<Lamp>().size(), 2);
}

}  // namespace
}  // namespace engine
