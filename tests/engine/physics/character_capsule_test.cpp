/*
 * Walks a CharacterCapsule over seams, stairs, slopes, corners and rubble and checks where its
 * sole ends up. Each test runs under several Conditions, with obstacles made of boxes or of
 * triangles and with long or short moves, and has to give the same result under all of them. PutAt
 * places the player, Walk moves it with gravity as a game would, and Sole reads the result. Walk
 * carries fallSpeed over from one call to the next.
 */
#include "engine/physics/character_capsule.h"

#include "engine/base/random.h"
#include "engine/model/terrain_map.h"
#include "engine/physics/casts.h"
#include "engine/physics/listeners.h"
#include "support/physics_test.h"

using namespace engine;

namespace {

// Remembers the direction of the latest hit for each object, so a later hit on the same object
// replaces the earlier one.
struct Bumper : Component, CapsuleListener {
    void OnCapsuleHit(const CapsuleHit& hit) override { last[&hit.other.Object()] = hit.moveDirection; }
    std::map<SceneObject*, Vec3> last;
};

struct Conditions {
    bool triangles;
    float framesPerSecond;
    float speed;
};

// GoogleTest finds this by its argument's namespace and uses it to describe the parameter of a
// failing test.
void PrintTo(const Conditions& conditions, std::ostream* out) {
    *out << (conditions.triangles ? "meshes" : "boxes") << " at " << conditions.framesPerSecond << " fps";
}

class CharacterCapsuleTest : public PhysicsTest, public testing::WithParamInterface<Conditions> {
protected:
    CharacterCapsuleTest() { PutAt({0, 0, 0}); }

    SceneObject& Solid(Vec3 center, Vec3 size, Vec3 angles = {}) {
        return GetParam().triangles ? MeshBlock(center, size, angles) : Block(center, size, angles);
    }

    /// Rises along +z from the floor at z = 1.
    void Ramp(float x, float angle) {
        const Quat tilt = FromEuler({-angle, 0, 0});
        // The centre lies 5 up the slope and half the thickness beneath it, so the top surface
        // starts exactly at the floor's height at z = 1.
        Solid(Vec3(x, 0, 1) + tilt * Vec3(0, -0.5f, 5), {3, 1, 10}, {-angle, 0, 0});
    }

    void PutAt(Vec3 sole) {
        // The sole is 1 below the object's position, with the skin as a gap beneath it.
        player.SetPosition(sole + axis::up * (1 + capsule.skinWidth));
        // The small move down finds the floor, so that IsGrounded is already true when Walk first
        // asks.
        capsule.Move(axis::down * 0.01f);
    }

    Vec3 Sole() const { return player.Position() - axis::up * (1 + capsule.skinWidth); }

    /// Moves as a first-person motor does. Returns the number of moves that ended in the air.
    int Walk(Vec3 way) {
        const float duration = 1 / GetParam().framesPerSecond;
        // 8 units at speed 8 and 30 frames per second make 30 moves of 0.27 each.
        const int moves = RoundToInt(Length(way) / GetParam().speed / duration);
        int airborne = 0;
        for (int i = 0; i < moves; ++i) {
            // On the ground the fall starts over from a small speed that presses the capsule down,
            // so it can follow stairs and slopes downwards. In the air the speed builds up from
            // move to move.
            fallSpeed = (capsule.IsGrounded() ? 0.75f : fallSpeed) + 24 * duration;
            airborne += !capsule.Move(way / float(moves) + axis::down * fallSpeed * duration).below;
        }
        return airborne;
    }

    SceneObject& player = CreateObject("Player");
    CharacterCapsule& capsule = player.Add<CharacterCapsule>();
    float fallSpeed = 0;
};

// Moves range from 8 / 30 = 0.27 down to 1 / 144 = 0.007, since long ones may skip over things and
// short ones may get caught on them.
INSTANTIATE_TEST_SUITE_P(, CharacterCapsuleTest,
                         testing::Values(Conditions{false, 30, 8}, Conditions{false, 144, 1}, Conditions{true, 30, 8},
                                         Conditions{true, 144, 1}, Conditions{true, 60, 4}));

TEST_P(CharacterCapsuleTest, CrossesSeamsWithoutSlowingOrTouchingASide) {
    for (int i = 0; i < 8; ++i) Solid({0, 0.5f, i}, {1, 1, 1});
    // The wall's face is at x = 0.42, the very distance at which the capsule comes to rest before
    // a wall. Walking along it must not count as touching a side.
    for (int i = 0; i < 8; ++i) Solid({0.92f, 2, i}, {1, 2, 1});
    PutAt({0, 1, 0});
    EXPECT_EQ(Walk({0, 0, 7}), 0);
    EXPECT_THAT(Sole(), IsNear({0, 1, 7}, 0.01f));
    EXPECT_TRUE(capsule.LastTouches().OnlyBelow());
}

TEST_P(CharacterCapsuleTest, ClimbsStairsAndComesDownWithoutLeavingThem) {
    // Step i starts at z = 1 + 0.28 * i and the last top is at 0.1 + 1.4 + 0.1 = 1.6.
    for (int i = 0; i < 8; ++i) Solid({0, 0.1f + 0.2f * i, 6 + 0.28f * i}, {2, 0.2f, 10});
    EXPECT_EQ(Walk({0, 0, 6}), 0);
    EXPECT_NEAR(Sole().y, 1.6f, 0.005f);
    EXPECT_GT(Sole().z, 5);
    EXPECT_EQ(Walk({0, 0, -6}), 0);
    EXPECT_NEAR(Sole().y, 0, 0.005f);
}

TEST_P(CharacterCapsuleTest, StepsOntoNothingHigherThanItsStep) {
    // The highest step that can be climbed lies between 0.3 and 0.33.
    for (const auto& [height, climbs] : {std::pair(0.05f, true), {0.3f, true}, {0.33f, false}, {0.6f, false}}) {
        SceneObject& kerb = Solid({0, height / 2, 4}, {4, height, 6});
        PutAt({0, 0, 0});
        Walk({0, 0, 3});
        EXPECT_NEAR(Sole().y, climbs ? height : 0, 0.005f) << height;
        kerb.SetActive(false);
    }
}

TEST_P(CharacterCapsuleTest, WalksUpAndDownSlopesWithinItsLimitAndNeverSlipsOnThem) {
    Ramp(0, 40);
    EXPECT_EQ(Walk({0, 0, 6}), 0);
    EXPECT_GT(Sole().y, 3);
    const Vec3 resting = Sole();
    // Pressing straight down on a slope within the limit must not turn into sideways movement.
    for (int i = 0; i < 100; ++i) capsule.Move(axis::down * 0.05f);
    EXPECT_THAT(Sole(), IsNear(resting));
    EXPECT_EQ(Walk({0, 0, -7}), 0);
    EXPECT_NEAR(Sole().y, 0, 0.005f);
}

TEST_P(CharacterCapsuleTest, IsStoppedBySteeperSlopesAndSlipsDownThem) {
    Ramp(0, 50);
    Walk({0, 0, 6});
    EXPECT_LT(Sole().y, 0.05f);
    // Drops the capsule over the slope. Here the same downward moves have to bring it all the way
    // to the floor.
    player.SetPosition({0, 6, 3});
    for (int i = 0; i < 200; ++i) capsule.Move(axis::down * 0.05f);
    EXPECT_NEAR(Sole().y, 0, 0.005f);
}

TEST_P(CharacterCapsuleTest, SlidesAlongAWallAtTheSpeedThatIsLeft) {
    Solid({0, 1, 1.5f}, {20, 2, 1});
    Walk({4, 0, 4});
    // The wall takes away the forward part alone: x covers its full 4, and z stops 0.42 before the
    // face at 1.
    EXPECT_THAT(Sole(), IsNear({4, 0, 0.58f}, 0.01f));
    EXPECT_TRUE(capsule.LastTouches().sides);
}

TEST_P(CharacterCapsuleTest, ComesToRestInCornersOfAnyAngleAndGetsOutAgain) {
    for (const float half : {15.f, 45.f, 70.f}) {
        std::vector<SceneObject*> walls;
        for (const float side : {-half, half}) {
            walls.push_back(
                &Solid(Vec3(0, 1.5f, 3) + FromEuler({0, side, 0}) * Vec3(0, 0, -2), {0.1f, 3, 5}, {0, side, 0}));
        }
        // Starting off the middle makes the capsule meet one wall before the other.
        PutAt({0.1f, 0, -1});
        Walk({0, 0, 8});
        const Vec3 wedged = Sole();
        // The axis stays 0.47 from the middle of each panel, 0.42 plus half the panel's thickness.
        // At 45 degrees that is 0.47 / sin 45 = 0.66 before the tip.
        EXPECT_THAT(wedged, IsNear({0, 0, 3 - 0.47f / std::sin(Radians(half))}, 0.02f)) << half;
        // Pushing on into the corner must not make the capsule creep or jitter.
        for (int i = 0; i < 5; ++i) {
            Walk({0, 0, 0.3f});
            EXPECT_THAT(Sole(), IsNear(wedged, 0.002f)) << half;
        }
        Walk({0, 0, -1});
        EXPECT_NEAR(Sole().z, wedged.z - 1, 0.01f) << half;
        for (SceneObject* wall : walls) wall->SetActive(false);
    }
}

TEST_P(CharacterCapsuleTest, FitsUnderALowCeilingOnlyWhenItIsLowEnough) {
    // The underside is at 0.7, too low for the full capsule and high enough for one of 0.6.
    Solid({0, 1.2f, 4}, {4, 1, 6});
    Walk({0, 0, 3});
    EXPECT_LT(Sole().z, 1);

    capsule.SetHeight(0.6f);
    // The lower end stays 1 below the object, 0.7 + 0.3, so Sole still holds after the change.
    capsule.SetCenter({0, -0.7f, 0});
    Walk({0, 0, 3});
    EXPECT_GT(Sole().z, 3);
    EXPECT_NEAR(Sole().y, 0, 0.005f);
    const auto headroom = CastSphere({player.Position() + axis::down, axis::up}, capsule.Radius(), 10);
    ASSERT_TRUE(headroom);
    // The sphere starts with its centre one skin above the floor. Skin and radius make 0.42, which
    // leaves 0.7 - 0.42 = 0.28 to travel. The floor it overlaps at the start must not be reported.
    EXPECT_NEAR(headroom->distance, 0.28f, 0.005f);

    EXPECT_TRUE(capsule.Move({0, 1, 0}).above);
    // Under 0.7 a height of 0.6 leaves 0.1, and the skin at both ends takes 0.04 of it.
    EXPECT_NEAR(Sole().y, 0.06f, 0.005f);
}

TEST_P(CharacterCapsuleTest, FallsOffALedgeAndNeverThroughAThinFloor) {
    Solid({0, 2.99f, 0}, {2, 0.02f, 2});
    player.SetPosition({0, 50, 0});
    // One move of 100 has to stop on a plate that is 0.02 thick.
    EXPECT_TRUE(capsule.Move({0, -100, 0}).below);
    EXPECT_NEAR(Sole().y, 3, 0.005f);
    EXPECT_GT(Walk({0, 0, 8}), 5);
    EXPECT_NEAR(Sole().y, 0, 0.005f);
}

TEST_P(CharacterCapsuleTest, WandersThroughRubbleOnTerrainWithoutEnteringAnythingOrGettingStuck) {
    WriteAsset("data/hills.json", R"({"heights": "textures/terrain_height.png", "size": [40, 4, 40], "layers": [{}]})");
    // Far from the origin, where coordinates are coarser and the fixture's own floor is out of the
    // way.
    const Vec3 middle(300, 0, -200);
    SceneObject& ground = CreateObject("Terrain");
    ground.SetPosition(middle - Vec3(20, 0, 20));
    const TerrainMap& map = *(ground.Add<TerrainShape>().map = Load<TerrainMap>("data/hills.json"));
    const auto onGround = [&](Vec3 offset) {
        // The terrain's corner is 20 before the middle on both axes, so map coordinates are the
        // offset plus 20.
        return middle + Horizontal(offset) + axis::up * map.HeightAt(20 + offset.x, 20 + offset.z);
    };
    for (int i = 0; i < 50; ++i) {
        Solid(onGround(RandomInUnitSphere() * 8.f), glm::abs(RandomInUnitSphere()) * 3.f + 0.05f,
              RandomInUnitSphere() * 90.f);
    }
    player.SetPosition(middle + axis::up * 8.f);
    Walk({0, 0, 8});
    int stuckFor = 0;
    for (int leg = 0; leg < 200; ++leg) {
        const Vec3 start = player.Position();
        // The pull back to the middle grows with the distance and at 12 is as strong as the
        // longest random step, which keeps the walk on the terrain.
        Walk(Normalized(Horizontal(RandomInUnitSphere() + (middle - start) / 12.f)) * 2.f);
        // Counts legs in a row that led nowhere. A few are normal among rubble, and any progress
        // starts the count again.
        stuckFor = Distance(player.Position(), start) < 0.05f ? stuckFor + 1 : 0;
        ASSERT_LT(stuckFor, 12) << leg;
        ASSERT_GT(Sole().y, onGround(Sole() - middle).y - 0.01f) << leg;
        // Three spheres along the axis, slightly wider than the capsule, so anything it has
        // entered shows up beside the capsule itself.
        for (const float y : {-0.6f, 0.f, 0.6f}) {
            ASSERT_THAT(OverlapSphere(player.Position() + axis::up * y, 0.41f), testing::ElementsAre(&capsule)) << leg;
        }
    }
}

TEST_P(CharacterCapsuleTest, IsPushedAsideByADoorAndReportsWhatItRunsInto) {
    Bumper& bumper = player.Add<Bumper>();
    SceneObject& door = Solid({0, 1, 1}, {2, 2, 0.1f});
    for (int i = 1; i <= 20; ++i) {
        door.SetPosition({0, 1, 1 - 0.05f * i});
        // The capsule asks for no sideways movement, so it is the door that shifts it, to 0.42
        // before the door's final face at z = -0.05.
        capsule.Move(axis::down * 0.01f);
    }
    EXPECT_THAT(Sole(), IsNear({0, 0, -0.47f}, 0.01f));
    Walk({0, 0, 1});
    EXPECT_THAT(bumper.last[&door], IsNear(axis::forward));
    EXPECT_THAT(bumper.last[&floor], IsNear(axis::down));

    // From here on the door is passed through, though it still stands in the way.
    capsule.Ignore(*door.Find<Collider>());
    Walk({0, 0, 2});
    EXPECT_GT(Sole().z, 1.5f);
}

}  // namespace
