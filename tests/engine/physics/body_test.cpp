/*
 * Drops, pushes, drags and parents crates and checks where their bodies end up. The tests act
 * through Body or through the scene object that carries it, run frames, and then compare positions
 * and speeds. Both ways of acting have to agree, because moving an object must move its body and
 * the other way round.
 */
#include "support/physics_test.h"

using namespace engine;

namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, RestsSleepsAndFallsWhenItsSupportGoes) {
    SceneObject& table = Block({0, 0.5f, 0}, Vec3(1));
    Body& lower = Crate({0, 1.5f, 0});
    Body& upper = Crate({0.05f, 2.2f, 0});
    RunSeconds(5);
    EXPECT_THAT(upper.Position(), IsNear({0.05f, 1.6f, 0}, 0.03f));
    // Both must be asleep before the table goes, so that the fall proves that losing a support
    // wakes them.
    EXPECT_FALSE(lower.IsAwake() || upper.IsAwake());
    table.Destroy();
    RunSeconds(2);
    EXPECT_NEAR(lower.Position().y, 0.2f, 0.01f);
}

TEST_F(BodyTest, EachKindOfForceGivesItsSpeed) {
    // The force is 10, the mass 4 and a physics step 0.02 s. Force gives 10 / 4 * 0.02 = 0.05,
    // Acceleration 10 * 0.02 = 0.2, Impulse 10 / 4 = 2.5, and VelocityChange the full 10.
    for (const auto& [kind, speed] : {std::pair(ForceKind::Force, 0.05f),
                                      {ForceKind::Acceleration, 0.2f},
                                      {ForceKind::Impulse, 2.5f},
                                      {ForceKind::VelocityChange, 10.f}}) {
        // Earlier crates stay in the scene, so each speed gets a height of its own.
        Body& crate = Crate({0, 5 + 10 * speed, 0});
        crate.SetUseGravity(false);
        crate.SetMass(4);
        crate.AddForce({10, 0, 0}, kind);
        // Several frames pass, yet the force must act during a single step.
        RunFrames(6);
        EXPECT_THAT(crate.Velocity(), IsNear({speed, 0, 0}));
    }
}

TEST_F(BodyTest, DragFreezingAndExplosions) {
    Body& free = Crate({2, 5, 0});
    Body& frozen = Crate({-2, 5, 0});
    Body& distant = Crate({9, 5, 0});
    frozen.SetRotationFrozen(true);
    frozen.SetDrag(1);
    for (Body* crate : {&free, &frozen, &distant}) {
        crate->SetUseGravity(false);
        crate->AddExplosionForce(200, {0, 5, 0}, 3.6f, 1);
    }
    RunSeconds(1);
    // The last argument of the explosion moves its origin down by 1, so the push goes from (0, 4,
    // 0) to the crate at (2, 5, 0), along (2, 1, 0).
    EXPECT_THAT(free.Velocity(), IsNear(Normalized(Vec3(2, 1, 0)) * 2.f));
    EXPECT_GT(Angle(free.Rotation(), Quat()), 5);
    // A drag of 1 over one second leaves 2 / e = 0.74 of the speed.
    EXPECT_NEAR(Length(frozen.Velocity()), 2 * std::exp(-1.f), 0.03f);
    EXPECT_EQ(frozen.Rotation(), Quat());
    EXPECT_EQ(distant.Velocity(), Vec3());
}

TEST_F(BodyTest, MovesEvenlyAtAnyFrameRateEvenWhileBeingTurned) {
    Body& crate = Crate({0, 5, 0});
    crate.SetUseGravity(false);
    crate.SetVelocity({3, 0, 0});
    RunFrames(3);
    for (const float rate : {30.f, 144.f}) {
        for (int frame = 0; frame < 30; ++frame) {
            const float before = crate.Position().x;
            // Setting the rotation every frame must not disturb the smooth movement between
            // physics steps. A frame has to cover 3 / rate, which is 0.1 at 30 frames per second
            // and 0.021 at 144.
            crate.Object().SetRotation(AngleAxis(3, axis::up) * crate.Rotation());
            runtime->Frame(1 / rate);
            ASSERT_NEAR(crate.Position().x - before, 3 / rate, 1e-3f);
        }
    }
    // Two rates of 30 frames at 3 degrees each make 180.
    EXPECT_NEAR(crate.Object().EulerAngles().y, 180, 0.1f);
}

TEST_F(BodyTest, APropDraggedHardAgainstAThinWallStaysOnItsSide) {
    // One wall is a mesh and the other a box, both just 0.02 thick.
    MeshBlock({0, 3, 1}, {10, 6, 0.02f});
    Block({0, 3, -1}, {10, 6, 0.02f});
    for (const Vec3& size : {Vec3(0.06f), Vec3(0.5f), Vec3(0.1f, 0.03f, 1.2f)}) {
        for (const float side : {1.f, -1.f}) {
            Body& prop = Crate({0, 3, 0}, size);
            prop.SetUseGravity(false);
            prop.Object().SetEulerAngles({20, 30, 0});
            for (int frame = 0; frame < 180; ++frame) {
                const Vec3 target(2 * std::sin(frame * 0.1f), 3, 4 * side);
                // The target lies 3 beyond the wall, so the prop is driven at some 30 units per
                // second. That is 0.6 in a step of 0.02 s, many times the wall's thickness.
                prop.SetVelocity((target - prop.Position()) * 10.f);
                RunFrames();
                ASSERT_LT(prop.Position().z * side, 1) << testing::PrintToString(size) << side << " " << frame;
            }
            prop.Object().SetActive(false);
        }
    }
}

TEST_F(BodyTest, FollowsItsObjectAndItsParent) {
    SceneObject& drawer = Block({0, 1, 0}, Vec3(1));
    Body& crate = Crate({5, 0.2f, 0});
    RunSeconds(3);
    // The crate has come to rest by now, and moving its object has to carry the body along and let
    // it fall again, onto the drawer's top at 1.5.
    crate.Object().SetPosition({0, 1.8f, 0});
    RunSeconds(1);
    crate.Object().SetParent(drawer);
    for (int frame = 1; frame <= 50; ++frame) {
        drawer.SetPosition({0, 1, 0.04f * frame});
        RunFrames();
    }
    EXPECT_THAT(crate.Position(), IsNear({0, 1.7f, 2}, 0.01f));

    // A kinematic body stays where its object is put, whatever gravity and forces do, and falls
    // once it is released.
    crate.SetKinematic(true);
    crate.Object().SetPosition({3, 3, 3});
    crate.AddForce({100, 0, 0});
    RunSeconds(1);
    EXPECT_THAT(crate.Position(), IsNear({3, 3, 3}));
    crate.SetKinematic(false);
    RunSeconds(2);
    EXPECT_NEAR(crate.Position().y, 0.2f, 0.01f);
}

// The leg has no body of its own, so as a child it becomes part of the body of top. While it
// collides it holds top at 1.5, and once a removal takes effect top drops to 0.5.
TEST_F(BodyTest, EachOfItsCollidersHasItsOwnLayerSwitchAndIgnoredPairs) {
    const std::function<void(Collider&)> removals[] = {
        [](Collider& leg) { leg.SetEnabled(false); },
        [](Collider& leg) { leg.SetTrigger(true); },
        [](Collider& leg) { leg.Object().Destroy(); },
        [](Collider& leg) {
            leg.Object().SetLayer(Read<Layer>({Json("Examine"), ""}));
        },
        [this](Collider& leg) { leg.Ignore(*floor.Find<Collider>()); },
    };
    for (const auto& remove : removals) {
        Body& top = Crate({0, 1.6f, 0}, Vec3(1));
        SceneObject& leg = Block({0, 0.6f, 0}, Vec3(1));
        leg.SetParent(top.Object());
        RunSeconds(3);
        EXPECT_NEAR(top.Position().y, 1.5f, 0.01f);
        remove(*leg.Find<Collider>());
        RunSeconds(2);
        // The difference of the pointers is the index of the removal that failed.
        EXPECT_NEAR(top.Position().y, 0.5f, 0.01f) << &remove - removals;
        top.Object().Destroy();
        RunFrames();
    }
}

TEST_F(BodyTest, APileFallsTheSameWayEveryTime) {
    const auto tumble = [this] {
        Restart();
        Block({0, -0.5f, 0}, {40, 1, 40});
        std::vector<Body*> pile;
        pile.reserve(60);
        // The uneven offsets make the stack topple, so that many contacts have to be solved in the
        // same order.
        for (int i = 0; i < 60; ++i) pile.push_back(&Crate({0.23f * (i % 4), 1 + 0.45f * i, 0.17f * (i % 5)}));
        RunSeconds(5);
        std::vector<Vec3> places;
        places.reserve(pile.size());
        for (const Body* crate : pile) places.push_back(crate->Position());
        return places;
    };
    // Compared exactly, without a tolerance, because small differences would grow from contact to
    // contact.
    EXPECT_EQ(tumble(), tumble());
}

}  // namespace
