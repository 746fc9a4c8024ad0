/*
 * Checks that hinges and ragdoll joints hold bodies together, keep to their limits and let go when
 * told to. HingeTest hangs one door in a turned room, and its tests drive, hit or move it and
 * compare the hinge's angle with the door's real pose. RagdollTest builds a tree of capsule bones
 * that stay kinematic while a pose is arranged and are then released. Several tests assert after
 * each frame, because a joint can fail in passing and still end up in the right place.
 */
#include "engine/physics/hinge.h"
#include "engine/physics/ragdoll_joint.h"
#include "support/physics_test.h"

using namespace engine;

namespace {

class HingeTest : public PhysicsTest {
protected:
    // The door joins the room before the room turns, so it is carried round and gets its hinge at
    // a world yaw of 90 degrees, which the tests treat as angle 0. The anchor lies on the room's
    // vertical axis (0.5 - 0.5 = 0), so the turn leaves the pin at {0, 0.99, 0}.
    HingeTest() {
        door.SetParent(room);
        room.SetEulerAngles({0, 90, 0});
        door.Add<Body>().SetMass(20);
        hinge = door.Add<Hinge>();
        hinge->anchor = {-0.5f, 0, 0};
        hinge->SetLimits({0, 100});
        hinge->SetUseLimits(true);
    }

    void Drive(float speed, float force = 200) {
        hinge->SetMotor({speed, force});
        hinge->SetUseMotor(true);
    }

    Vec3 Pin() const { return door.PointToWorld(hinge->anchor); }

    SceneObject& room = CreateObject("Room");
    SceneObject& door = Block({0.5f, 0.99f, 0}, {1, 2, 0.05f});
    Ref<Hinge> hinge;
};

TEST_F(HingeTest, DrivenAgainstALimitItStaysThereWithoutTrembling) {
    for (const auto& [speed, limit] : {std::pair(90.f, 100.f), {-90.f, 0.f}, {5000.f, 100.f}, {-5000.f, 0.f}}) {
        Drive(speed, 5000);
        for (int frame = 0; frame < 240; ++frame) {
            const float before = hinge->Angle();
            RunFrames();
            // 50 give or take 50.001 spans the limits, 0 to 100 degrees, with a thousandth to
            // spare.
            ASSERT_NEAR(hinge->Angle(), 50, 50.001f);
            // Multiplying by the sign of the speed makes progress positive in both directions, so
            // a rebound of more than 0.01 degrees in one frame fails.
            ASSERT_GE((hinge->Angle() - before) * std::copysign(1.f, speed), -0.01f) << speed << " " << frame;
        }
        // Takes the angle from the door's own yaw, so that the hinge's report is not the only
        // evidence.
        EXPECT_NEAR(DeltaAngle(90, door.EulerAngles().y), limit, 0.05f);
        EXPECT_THAT(Pin(), IsNear({0, 0.99f, 0}));
    }
}

TEST_F(HingeTest, FollowsItsMotorEvenlyAndSwingsOnWhenLetGo) {
    Drive(40);
    RunFrames(10);
    for (const float rate : {30.f, 144.f}) {
        for (int frame = 0; frame < 20; ++frame) {
            const float before = hinge->Angle();
            runtime->Frame(1 / rate);
            // Change per frame times frame rate gives degrees per second. At 144 frames a second
            // each frame must add about 0.28 degrees, so uneven motion fails even if the average
            // is right.
            ASSERT_NEAR((hinge->Angle() - before) * rate, 40, 1);
        }
    }
    // The door has turned about 39 degrees by now, so it must cover the other 61 on its momentum
    // and then stay at the limit.
    hinge->SetUseMotor(false);
    RunSeconds(4);
    EXPECT_NEAR(hinge->Angle(), 100, 0.5f);
}

TEST_F(HingeTest, ALockedDoorHoldsAgainstItsMotorAndAThrownCrate) {
    door.Find<Body>()->SetRotationFrozen(true);
    // With the limits off, nothing but the frozen rotation can hold the door.
    hinge->SetUseLimits(false);
    Drive(200);
    // The door hangs in the plane x = 0 and reaches from its pin toward negative z, so the crate
    // hits it 0.7 m from the pin, where it has leverage.
    Body& crate = Crate({2, 1, -0.7f});
    crate.SetVelocity({-30, 0, 0});
    RunSeconds(2);
    EXPECT_NEAR(hinge->Angle(), 0, 0.01f);
    EXPECT_GT(crate.Position().x, 0.15f);
    door.Find<Body>()->SetRotationFrozen(false);
    RunSeconds(0.5f);
    EXPECT_GT(hinge->Angle(), 45);
}

TEST_F(HingeTest, KeepsItsPinWhenTurnedByHandAndGoesWhereItsRoomGoes) {
    RunFrames(3);
    // World yaw 150 is 60 degrees past the rest yaw of 90. Turning the door about its own centre
    // also drags the pin away, and the joint has to pull it back.
    door.SetEulerAngles({0, 150, 0});
    RunSeconds(1);
    EXPECT_NEAR(hinge->Angle(), 60, 0.1f);
    EXPECT_THAT(Pin(), IsNear({0, 0.99f, 0}));

    room.SetPosition({10, 0, 5});
    room.SetEulerAngles({0, 180, 0});
    RunSeconds(1);
    EXPECT_NEAR(hinge->Angle(), 60, 0.1f);
    EXPECT_THAT(Pin(), IsNear({10, 0.99f, 5}));

    // A spell as a kinematic body must not move the hinge's zero: the motor still has to stop at
    // the old lower limit, not at the pose in which the door was released.
    door.Find<Body>()->SetKinematic(true);
    RunFrames(3);
    door.Find<Body>()->SetKinematic(false);
    Drive(-90);
    RunSeconds(2);
    EXPECT_NEAR(hinge->Angle(), 0, 0.05f);
}

TEST_F(HingeTest, ALanternLagsBehindTheHandAndSettles) {
    SceneObject& hand = CreateObject("Hand");
    Body& lantern = Crate({5, 1, 0}, Vec3(0.2f));
    lantern.Object().SetParent(hand);
    lantern.SetAngularDrag(8);
    Hinge& handle = lantern.Object().Add<Hinge>();
    handle.anchor = {0, 1, 0};
    handle.axis = axis::right;
    float widest = 0;
    for (int frame = 1; frame < 400; ++frame) {
        // The hand travels for 60 frames and then stands still, which leaves the lantern over 300
        // frames to settle.
        hand.SetPosition({0, 0, std::min(frame, 60) * frameTime});
        RunFrames();
        // Only the first frames count, while the hand is surely pulling, so a swing after the stop
        // cannot pass for lag.
        if (frame < 20) widest = std::max(widest, handle.Angle());
    }
    EXPECT_GT(widest, 5);
    EXPECT_THAT(lantern.Position(), IsNear({5, 1, 1}, 0.02f));
}

class RagdollTest : public PhysicsTest {
protected:
    /// A capsule that runs along its object's y, as a skeleton's bones do.
    SceneObject& Bone(Ref<SceneObject> parent, Vec3 from, Vec3 to, float radius, float mass) {
        SceneObject& bone = CreateObject("Bone");
        // Position and rotation are set while the bone has no parent, so from and to are places in
        // the world.
        bone.SetPosition(from);
        bone.SetRotation(RotationBetween(axis::up, to - from));
        bone.SetParent(parent);
        auto& shape = bone.Add<CapsuleShape>();
        shape.radius = radius;
        shape.height = Distance(from, to) + radius;
        shape.center = axis::up * Distance(from, to) / 2.f;
        Body& body = bone.Add<Body>();
        body.SetKinematic(true);
        body.SetMass(mass);
        // The root has nothing to hang from and gets no joint.
        if (parent) bone.Add<RagdollJoint>();
        bones.push_back(&body);
        return bone;
    }

    // Eleven bones of 68 kg in all. The order of creation matters to the tests: the hips are
    // bones[0] and the chest is bones[1].
    SceneObject& Figure() {
        SceneObject& hips = Bone(nullptr, {0, 0.95f, 0}, {0, 1.15f, 0}, 0.15f, 14);
        SceneObject& chest = Bone(hips, {0, 1.15f, 0}, {0, 1.5f, 0}, 0.16f, 18);
        Bone(chest, {0, 1.55f, 0}, {0, 1.78f, 0}, 0.1f, 5);
        for (const float x : {-1.f, 1.f}) {
            SceneObject& arm = Bone(chest, {0.2f * x, 1.45f, 0}, {0.45f * x, 1.3f, 0}, 0.05f, 2);
            Bone(arm, {0.45f * x, 1.3f, 0}, {0.7f * x, 1.15f, 0}, 0.04f, 1.5f);
            SceneObject& thigh = Bone(hips, {0.1f * x, 0.95f, 0}, {0.12f * x, 0.5f, 0}, 0.08f, 8);
            Bone(thigh, {0.12f * x, 0.5f, 0}, {0.13f * x, 0.03f, 0}, 0.06f, 4);
        }
        return hips;
    }

    std::vector<Body*> bones;
};

TEST_F(RagdollTest, CollapsesInOnePieceFromAnyPoseAndComesToRest) {
    for (const float contortion : {0.f, 30.f, 75.f}) {
        SCOPED_TRACE(contortion);
        SceneObject& hips = Figure();
        std::vector<Vec3> sockets;
        for (Body* bone : bones) {
            // Each bone turns relative to its parent, so the contortion adds up along a limb. The
            // local positions do not change by this and serve as the sockets to compare with.
            bone->Object().SetLocalRotation(bone->Object().LocalRotation() * AngleAxis(contortion, {0.8f, 0.3f, 0.5f}));
            sockets.push_back(bone->Object().LocalPosition());
            bone->SetKinematic(false);
        }
        bones[1]->AddForce({0, 0, 40}, ForceKind::Impulse);
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames();
            // Starts at 1 because the hips have no joint and may travel freely.
            for (size_t i = 1; i < bones.size(); ++i) {
                ASSERT_THAT(bones[i]->Object().LocalPosition(), IsNear(sockets[i])) << i << " " << frame;
                // A free fall from the head's 1.78 m ends at about 5.9 m/s, so 9 is reached only
                // if the joints add energy.
                ASSERT_LT(Length(bones[i]->Velocity()), 9);
            }
        }
        // Emptying the member here makes the next figure's hips bones[0] again.
        for (const Body* bone : std::exchange(bones, {})) {
            EXPECT_FALSE(bone->IsAwake());
            EXPECT_NEAR(bone->Position().y, 0.3f, 0.3f);
            const Ref<CapsuleShape> shape = bone->Find<CapsuleShape>();
            EXPECT_GT(shape->WorldBounds().Center().y, shape->radius - 0.01f);
        }
        hips.Destroy();
        RunFrames();
    }
}

TEST_F(RagdollTest, AKneeBendsOneWayOnly) {
    SceneObject& thigh = Bone(nullptr, {0, 5, 0}, {0, 5.5f, 0}, 0.1f, 8);
    SceneObject& shin = Bone(thigh, {0, 5.5f, 0}, {0, 6, 0}, 0.1f, 4);
    shin.Find<RagdollJoint>()->minBend = 0;
    shin.Find<RagdollJoint>()->maxBend = 70;
    for (Body* bone : bones) {
        bone->SetKinematic(false);
        bone->SetUseGravity(false);
    }
    // The thigh cannot turn, so the shin's local angle comes from the shin alone.
    bones[0]->SetRotationFrozen(true);
    for (const auto& [spin, bend] : {std::pair(3.f, 70.f), {-3.f, 0.f}}) {
        for (int frame = 0; frame < 120; ++frame) {
            // Renewed each frame so that the shin keeps pressing on its limit. Unhindered, 3
            // radians a second for two seconds would be 344 degrees.
            bones[1]->SetAngularVelocity({spin, 0, 0});
            RunFrames();
        }
        EXPECT_NEAR(DeltaAngle(0, shin.LocalEulerAngles().x), bend, 4);
    }
}

TEST_F(RagdollTest, AJointWithoutABodyIsBadContent) {
    // Loading and the first frame are both inside, so the error may come from either.
    EXPECT_THROW(
        {
            OpenScene(R"([{"name": "Door", "components": {"Hinge": {}}}])");
            RunFrames();
        },
        ContentError);
}

}  // namespace
