/*
 * Builds small floors with walls, doors and stairs and checks paths, reachability and the walking
 * of agents on them. A NavSurface turns the colliders into a mesh, FindPath and NavAgent ask that
 * mesh, and agents move while frames run. Changes to the scene reach walking agents through the
 * same mesh, so several tests let time pass after a change before they look again.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "support/physics_test.h"

using namespace engine;

namespace {

class NavigationTest : public PhysicsTest {
protected:
    static NavAgent& Agent(Vec3 position) {
        SceneObject& walker = CreateObject("Walker");
        walker.SetPosition(position);
        // Raises the capsule so that the object's position is at the walker's feet, which is where
        // the tests compare it.
        walker.Add<CapsuleShape>().center = axis::up;
        return walker.Add<NavAgent>();
    }

    /// Across the whole floor at z = 0, with a doorway at x = 5.
    static void WallWithDoorway(float width) {
        // With a width of 1 this wall ends at x = 4.5 and the other begins at 5.5. One is a box
        // and the other a mesh, so both kinds of collider have to block.
        Block({-10 - width / 2, 1.5f, 0}, {30, 3, 0.2f});
        MeshBlock({15 + width / 2, 1.5f, 0}, {20, 3, 0.2f});
    }

    // Created before the body of any test runs, so the blocks a test adds have to be picked up by
    // a surface that already exists.
    NavSurface& surface = CreateObject("Navigation").Add<NavSurface>();
};

TEST_F(NavigationTest, PathsGoRoundWallsAndSayHowFarTheyGet) {
    WallWithDoorway(1);
    Block({-10, 1, 10}, {4, 2, 4});
    // A loose crate and a trigger fill the doorway. Neither may count as an obstacle, or the path
    // below could not be complete.
    Crate({5, 0.5f, 0}, Vec3(1));
    Block({5, 1, 0}, Vec3(2)).Find<Collider>()->SetTrigger(true);

    const NavPath round = FindPath({0, 1, -5}, {0, 0, 5});
    EXPECT_EQ(round.status, PathStatus::Complete);
    EXPECT_THAT(round.Corners().front(), IsNear({0, 0, -5}, 0.01f));
    EXPECT_THAT(round.Corners().back(), IsNear({0, 0, 5}, 0.01f));
    // Two legs by way of (5, 0, 0) are 2 * sqrt(50) = 14.1 long, while a line straight through the
    // wall would be 10.
    EXPECT_NEAR(round.Length(), 14.3f, 0.5f);

    const NavPath onto = FindPath({0, 0, 5}, {-10, 2, 10});
    EXPECT_EQ(onto.status, PathStatus::Partial);
    // The top of the block is out of reach, so the path ends on the floor beside it: 2 from the
    // centre to the block's side, plus the clearance an agent needs.
    EXPECT_LT(Distance(onto.Corners().back(), {-10, 0, 10}), 3.5f);
    // A target off the mesh gives no path at all, unlike one that is on it but cut off.
    EXPECT_FALSE(FindPath({0, 0, 5}, {0, 0, 30}));
    surface.SetEnabled(false);
    EXPECT_FALSE(FindPath({0, 0, 5}, {0, 0, 6}));
}

TEST_F(NavigationTest, AnAgentCanReachJustWhatAPathWouldGetAllTheWayTo) {
    WallWithDoorway(1);
    Block({-10, 1, 10}, {4, 2, 4});
    SceneObject& door = Block({5, 1, 0}, {1, 2, 0.1f});
    NavAgent& agent = Agent({0, 0, -5});

    // CanReach and FindPath must give the same answer, so each target is put to both.
    const auto expectReach = [&agent](Vec3 target, bool reached) {
        EXPECT_EQ(agent.CanReach(target), reached) << testing::PrintToString(target);
        EXPECT_EQ(agent.FindPath(target).status == PathStatus::Complete, reached) << testing::PrintToString(target);
    };
    expectReach({-5, 0, -8}, true);
    expectReach({0, 0, 5}, false);     // beyond the closed door
    expectReach({-10, 2, 10}, false);  // on the block, too high to climb
    expectReach({0, 0, 30}, false);    // off the mesh
    door.SetActive(false);
    // The opened doorway gets its mesh while frames run.
    RunSeconds(1);
    expectReach({0, 0, 5}, true);

    // Off the mesh the agent has no place to start from, so even a target that was in reach before
    // is refused.
    agent.Warp({100, 0, 0});
    EXPECT_FALSE(agent.CanReach({-5, 0, -8}));
}

TEST_F(NavigationTest, AnAgentArrivesAtItsSpeedAndStopsWhereItShould) {
    for (const auto& [speed, stop] : {std::pair(0.4f, 0.f), {5.5f, 0.f}, {5.5f, 1.5f}}) {
        NavAgent& agent = Agent({0, 0, 0});
        agent.speed = speed;
        agent.stoppingDistance = stop;
        ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
        EXPECT_NEAR(agent.RemainingDistance(), 8, 0.01f);
        // Travel at full speed plus 1.3 seconds for starting and braking: at 5.5 that is 1.45 +
        // 1.3 = 2.75 seconds.
        RunSeconds(8 / speed + 1.3f);
        EXPECT_LE(agent.RemainingDistance(), stop);
        EXPECT_THAT(agent.Position(), IsNear({8 - stop, 0, 0}, 0.1f));
        EXPECT_THAT(agent.Velocity(), IsNear({}));
        EXPECT_THAT(agent.Object().Forward(), IsNear(axis::right, 0.05f));
        // Clears the way for the next agent, which starts at the same place.
        agent.Object().SetActive(false);
    }
}

TEST_F(NavigationTest, AnAgentClimbsStairsStopsResumesAndWarps) {
    // Step i begins at z = 2 + 0.28 * i with its top at 0.2 + 0.2 * i, so the last one reaches
    // height 2 and carries the target.
    for (int i = 0; i < 10; ++i) Block({0, 0.1f + 0.2f * i, 6 + 0.28f * i}, {2, 0.2f, 8});
    NavAgent& agent = Agent({0, 0, -2});
    agent.SetDestination({0, 2, 8});
    agent.isStopped = true;
    RunSeconds(1);
    EXPECT_THAT(agent.Position(), IsNear({0, 0, -2}, 0.01f));
    // The refused target must leave the earlier one in place, since the agent goes on to (0, 2, 8)
    // once it is released.
    EXPECT_FALSE(agent.SetDestination({100, 0, 0}));
    agent.isStopped = false;
    RunSeconds(5);
    EXPECT_THAT(agent.Position(), IsNear({0, 2, 8}, 0.1f));

    EXPECT_TRUE(agent.Warp({9, 0.5f, 9}));
    RunSeconds(1);
    EXPECT_THAT(agent.Position(), IsNear({9, 0, 9}, 0.01f));
    // A failed warp does not leave the agent where it was: it is off the mesh afterwards.
    EXPECT_FALSE(agent.Warp({100, 0, 0}));
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavigationTest, AnOwnerThatMovesTheObjectItselfIsGuidedAndKeptOnTheMesh) {
    WallWithDoorway(1.2f);
    NavAgent& agent = Agent({0, 0, -2});
    agent.updatePosition = false;
    agent.speed = 1;
    // Asks for a place on the other side of the wall. The answer stops on the near side, about
    // 0.35 from the wall's face at z = -0.1.
    agent.Object().SetPosition(agent.SetNextPosition({0, 0, 2}));
    EXPECT_NEAR(agent.Position().z, -0.45f, 0.1f);
    agent.SetDestination({0, 0, 3});
    for (int frame = 0; frame < 900 && agent.RemainingDistance() > 0; ++frame) {
        // One unit per second, the same as the speed set above. The agent supplies the direction
        // and this loop does the moving.
        const Vec3 stride = Normalized(agent.SteeringTarget() - agent.Position()) * frameTime;
        agent.Object().SetPosition(agent.SetNextPosition(agent.Position() + stride));
        RunFrames();
    }
    EXPECT_THAT(agent.Position(), IsNear({0, 0, 3}, 0.1f));
}

TEST_F(NavigationTest, TheMeshFollowsRoomsAndDoorsThatComeAndGo) {
    WallWithDoorway(1.2f);
    SceneObject& door = Block({5, 1, 0}, {1.2f, 2, 0.1f});
    NavAgent& agent = Agent({5, 0, -5});
    agent.SetDestination({5, 0, 15});
    RunSeconds(3);
    EXPECT_LT(agent.Position().z, 0);
    // No new destination is set: the agent has to notice the opening and carry on by itself.
    door.SetActive(false);
    RunSeconds(6);
    EXPECT_THAT(agent.Position(), IsNear({5, 0, 15}, 0.1f));

    SceneObject& room = Block({0, -0.5f, 0}, {20, 1, 20});
    // Moved here, the block spans z = 20 to 40, so the walk to z = 35 passes from the floor onto
    // the room.
    room.SetPosition({0, -0.5f, 30});
    RunSeconds(1.5f);
    ASSERT_TRUE(agent.SetDestination({0, 0, 35}));
    RunSeconds(8);
    EXPECT_THAT(agent.Position(), IsNear({0, 0, 35}, 0.1f));
    room.Destroy();
    RunSeconds(1);
    EXPECT_FALSE(agent.IsOnMesh());

    Block({60, -0.5f, 0}, {6, 1, 6});
    // No frame runs between the new block and this question, so a new agent must find mesh at
    // once, even on ground cut off from the rest.
    EXPECT_TRUE(Agent({60, 0, 0}).IsOnMesh());
}

TEST_F(NavigationTest, TwentyAgentsThroughOneDoorwayNeverStall) {
    WallWithDoorway(1);
    struct Errand {
        NavAgent& agent;
        // The game time at which the agent got its latest destination.
        float since = 0;
    };
    std::vector<Errand> errands;
    for (int i = 0; i < 20; ++i) {
        errands.push_back({Agent({i - 5, 0, i % 2 ? 3 : -3})});
        // Speeds change every two agents and sides every one, so slow and fast walkers start on
        // both sides and get in each other's way.
        errands.back().agent.speed = i % 4 < 2 ? 0.6f : 4;
        errands.back().agent.stoppingDistance = 0.5f;
    }
    for (int frame = 0; frame < 180 * 60; ++frame) {
        for (auto& [agent, since] : errands) {
            if (agent.RemainingDistance() <= agent.stoppingDistance && LengthSquared(agent.Velocity()) <= 0.1f) {
                // The sign is the opposite of the agent's own z, so every errand leads through the
                // doorway.
                agent.SetDestination({RandomFloat(0, 10), 0, std::copysign(RandomFloat(2, 6), -agent.Position().z)});
                since = GameTime();
            }
            ASSERT_TRUE(agent.IsOnMesh());
            // Slow agents get 20 + 25 / 0.6 = 62 seconds for an errand and fast ones 26, which
            // leaves room for queueing but not for a deadlock.
            ASSERT_LT(GameTime() - since, 20 + 25 / agent.speed) << testing::PrintToString(agent.Position());
        }
        RunFrames();
    }
}

}  // namespace
