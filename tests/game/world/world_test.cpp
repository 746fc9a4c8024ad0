/*
 * Runs scenes for simulated time and checks zombies, generated floors, devices and animation
 * relays by what can be seen from outside. The tests build a scene from templates or inline JSON,
 * or enter an existing one, set a few public fields, advance frames and then read positions,
 * flags, counters or logged lines. The zombie and floor fixtures hold the shared scene set-up, and
 * their tests must open the scene before they add or look up objects in it.
 */
#include <set>

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/template.h"
#include "game/inventory/inventory.h"
#include "game/save/saved_block.h"
#include "game/world/animated_tiled_texture.h"
#include "game/world/animation_relays.h"
#include "game/world/cctv.h"
#include "game/world/riddles.h"
#include "game/world/rooms_placer.h"
#include "game/world/vcr_player.h"
#include "game/world/waypoints.h"
#include "game/world/zombie_behaviour_ai.h"
#include "support/game_test.h"

namespace {

class ZombieTest : public GameTest {
protected:
    /// A walled-off player, and a yard with a wall across it and a square of waypoints 6 m apart.
    void OpenYard(int waypointsPerSide, std::string_view more = "") {
        std::string points;
        // Points are laid out row by row, x from the remainder and z from the quotient. With 6 per
        // side, number 8 stands at [12, 0, 6].
        for (int i = 0; i < waypointsPerSide * waypointsPerSide; ++i) {
            points += fmt::format(R"({}{{"name": "P{}", "position": [{}, 0, {}]}})", i ? "," : "", i,
                                  i % waypointsPerSide * 6, i / waypointsPerSide * 6);
        }
        // `more` is pasted in right after the last object, so it must be empty or begin with a
        // comma. Doubled braces are literal ones for fmt. With 6 points per side the wall at z =
        // 15 runs between the rows at 12 and 18.
        OpenScene(fmt::format(R"([{{"template": "templates/game.json"}}, {{"template": "templates/hud.json"}},
            {{"template": "templates/player.json", "position": [-35, 1, -35]}},
            {{"name": "Ground", "position": [0, -0.5, 0], "scale": [80, 1, 80], "components": {{"BoxShape": {{}}, "NavSurface": {{}}}}}},
            {{"name": "Wall", "position": [15, 1, 15], "scale": [20, 2, 0.4], "components": {{"BoxShape": {{}}}}}},
            {{"name": "Round", "components": {{"WaypointGroup": {{}}}}, "children": [{}]}} {}])",
                              points, more));
    }

    static ZombieBehaviourAI& AddZombie(Vec3 position) {
        auto& zombie =
            *Instantiate(Load<Template>("templates/zombie.json"), {.position = position}).Find<ZombieBehaviourAI>();
        zombie.sleepBehaviour = ZombieBehaviourAI::StartingSleep::None;
        return zombie;
    }
};

TEST_F(ZombieTest, TwentyLeftForTenMinutesNeverStallOrLeaveTheMesh) {
    OpenYard(6, R"(, {"template": "templates/feeding_spot.json", "position": [9, 0, 9]})");
    std::vector<ZombieBehaviourAI*> zombies;
    zombies.reserve(20);
    // They start in a row at z = -3, with x from 0 to 28.5, alongside the first row of waypoints.
    for (int i = 0; i < 20; ++i) zombies.push_back(&AddZombie({i * 1.5f, 0, -3}));

    for (int minute = 0; minute < 10; ++minute) {
        std::vector<Bounds> ranges;
        ranges.reserve(zombies.size());
        // Each range starts as a single point at the zombie's present position and is rebuilt
        // every minute, so movement in an earlier minute can't hide a later stall.
        for (const ZombieBehaviourAI* zombie : zombies) ranges.push_back({zombie->Position(), zombie->Position()});
        for (int second = 0; second < 60; ++second) {
            // Twenty frames of 1/20 s make a second, so the whole test takes 12,000 frames.
            // `RunFrames` would take 36,000 for the same time.
            for (int frame = 0; frame < 20; ++frame) runtime->Frame(1 / 20.f);
            // Noises catch them at every sort of moment, meals and fits included.
            if (second % 5 == 0)
                zombies[RandomInt(0, 20)]->SoundReaction({RandomFloat(0, 30), 0, RandomFloat(0, 30)}, false);
            for (size_t i = 0; i < zombies.size(); ++i) {
                ASSERT_TRUE(zombies[i]->Find<NavAgent>()->IsOnMesh());
                ranges[i].Include(zombies[i]->Position());
            }
        }
        for (size_t i = 0; i < zombies.size(); ++i) {
            // The length is the diagonal of the box covered in this minute, so shuffling about
            // within a metre still counts as a stall.
            ASSERT_GT(Length(ranges[i].Size()), 1)
                << "zombie " << i << " in minute " << minute << ": " << ToJson(*zombies[i]).Print();
        }
    }
}

TEST_F(ZombieTest, ItsRandomRoundTakesInEveryWaypoint) {
    OpenYard(2);
    ZombieBehaviourAI& zombie = AddZombie({3, 0, 3});
    zombie.zombieBehaviour = ZombieBehaviourAI::GeneralBehaviour::Waypoint2Waypoint;
    zombie.walkRootMotion = zombie.enableAgony = false;
    zombie.walkSpeed = 6;
    std::set<std::string> visited;
    // 120 steps of half a second make one minute. Occupancy is only sampled between steps, so a
    // point held for less than half a second can be missed on one pass and caught on a later one.
    for (int i = 0; i < 120; ++i) {
        RunSeconds(0.5f);
        for (const Ref<Waypoint> point : At<WaypointGroup>("Round").Waypoints) {
            if (point->isOccupied) visited.insert(point->Object().name);
        }
    }
    // Names go into a set, so repeated visits count once and all of P0 to P3 are needed.
    EXPECT_EQ(visited.size(), 4);
}

TEST_F(ZombieTest, ItFeedsAtTheNearestSpotAndAHitDoesNotLeaveItKneeling) {
    // The spots lie 12 m and 5 m from the zombie's start at the origin, on opposite sides, so the
    // sign of x tells which one it chose.
    OpenYard(2, R"(, {"template": "templates/feeding_spot.json", "position": [-12, 0, 0]},
                   {"template": "templates/feeding_spot.json", "position": [5, 0, 0]})");
    ZombieBehaviourAI& zombie = AddZombie({});
    zombie.hungerTime = 0.1f;
    RunSeconds(5);
    EXPECT_EQ(zombie.secondaryBehaviour, ZombieBehaviourAI::SecondaryBehaviour::Eating);
    EXPECT_GT(zombie.Position().x, 3.5f);

    // It came here along +x, so ten metres ahead lies near x = 14. Passing x = 10 below is
    // possible only if it gets up and walks well away from the spot at 5.
    zombie.SoundReaction(zombie.Position() + zombie.Object().Forward() * 10.f, false);
    RunSeconds(6);
    EXPECT_GT(zombie.Position().x, 10);
}

class FloorTest : public GameTest {
protected:
    // A floor is recognised by its height alone: rooms within 0.1 of `height` belong to it.
    static std::vector<Ref<Room>> RoomsAt(float height) {
        std::vector<Ref<Room>> rooms = FindAllInScene<Room>();
        std::erase_if(rooms, [height](Ref<Room> room) { return std::abs(room->Position().y - height) > 0.1f; });
        return rooms;
    }

    static void ExpectAWayFromStartToEveryRoom(const std::vector<Ref<Room>>& rooms) {
        // Start and targets are both taken 3 m along z from a room's own position, so paths run
        // between matching points of the rooms.
        const Vec3 start = RoomsPlacer::instance->StartingRoom->Position() + Vec3(0, 0, 3);
        for (const Ref<Room> room : rooms) {
            const NavPath path = FindPath(start, room->Position() + Vec3(0, 0, 3));
            // A failed assertion here leaves only this helper, so the ladder room count is skipped
            // but the caller carries on, for example with its next seed.
            ASSERT_EQ(path.status, PathStatus::Complete) << room->Object().name;
            // A path may be complete and still end on another level, so its last corner must also
            // be at the height of the start.
            EXPECT_NEAR(path.Corners().back().y, start.y, 0.3);
        }
        EXPECT_EQ(std::ranges::count_if(rooms, [](Ref<Room> room) { return room->Object().name == "LadderRoom"; }), 1);
    }

    void OpenCellars() {
        // The player waits at height 50 with its controller disabled, far above the floors at -3
        // and below, until a test moves it.
        OpenScene(R"([{"template": "templates/sandbox/cellars.json", "components": {"NavSurface": {}}},
            {"template": "templates/game.json"}, {"template": "templates/hud.json"},
            {"template": "templates/player.json", "position": [0, 50, 0],
             "components": {"PlayerController": {"enabled": false}}}])");
    }
};

TEST_F(FloorTest, EverySeedGivesAConnectedFloorWithOneLadderRoom) {
    for (int seed = 0; seed < 25; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding has to come before the scene opens, so that the floor's growth draws from the
        // seeded sequence. The trace above puts the seed into any failure message.
        SeedRandom(seed);
        OpenCellars();
        RunSeconds(4);
        ExpectAWayFromStartToEveryRoom(RoomsAt(-3));
    }
}

TEST_F(FloorTest, GoingDownReplacesAFloorEvenWhileItIsStillGrowing) {
    OpenCellars();
    const Ref<RoomsPlacer> placer = RoomsPlacer::instance;
    // A ladder room is placed by hand, far off at z = 200 but at the height of the first floor, so
    // the test need not wait for the floor to grow one.
    SceneObject& ladderRoom = Instantiate(placer->LadderRoom, {.position = Vec3(0, -3, 200)});
    // Without this the test could pass on a finished floor and never cover the case it is for.
    ASSERT_TRUE(placer->IsGrowing());
    // This puts the player at y = -5, two below the ladder room and on the way to the next floor
    // at -6.
    At("Player").SetPosition(ladderRoom.Position() + Vec3(2, -2, 2));
    RunSeconds(5);
    // Only the ladder room the player came through may remain on the old level. The rest of that
    // floor must be gone, including whatever was still growing.
    EXPECT_THAT(RoomsAt(-3), testing::ElementsAre(ladderRoom.Find<Room>()));
    EXPECT_TRUE(ladderRoom.FindChild("Hatch")->IsActive());
    // The paths start from the placer's starting room, so this also requires that room to be on
    // the new floor: the heights must agree within 0.3.
    ExpectAWayFromStartToEveryRoom(RoomsAt(-6));
}

using DeviceTest = GameTest;

TEST_F(DeviceTest, ARefusedTapeStaysInTheInventoryAndABadChannelIsTheFirst) {
    Enter("Sandbox");
    VCRPlayer& player = At<VCRPlayer>("Devices/TapePlayer");
    Inventory& inventory = *Inventory::Instance();
    inventory.AddItem(player.InvVideoTapeID, 1, CustomItemData(CustomItemData::Map{{"Tag", "unknown"}}));
    inventory.OnInventorySelect({player.InvVideoTapeID}, {}, player);
    inventory.CombineWith(0);
    EXPECT_TRUE(inventory.CheckItemInventory(player.InvVideoTapeID));

    CCTV& monitor = At<CCTV>("Devices/CctvMonitor");
    // Set to something other than 0 first, so that the 0 found afterwards can only come from
    // loading the bad value 7.
    monitor.channel = 1;
    monitor.OnLoad(SavedBlock(Json::Object({{"channel", 7}}), "test"));
    EXPECT_EQ(monitor.channel, 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("channel")));
}

using RelayTest = GameTest;

TEST_F(RelayTest, ClipsPlayOnceRunTheirEventsAndSoundsAndStepTheirSheets) {
    OpenScene(R"([{"name": "Sign", "active": false},
        {"name": "Hatch", "components": {
            "ClipPlayer": {"clips": {"Drop": {"tracks": [{"field": "localPosition", "keys": [[0, [0, 0, 0]], [0.5, [0, -1, 0]]]}]}}},
            "AnimationPlayEvent": {"m_animation": ".", "animationName": "Drop", "wrapMode": "Once"},
            "AnimationEvent": {"AnimationEvents": [{"EventCallName": "Open", "CallEvent": [{"target": "/Sign", "operation": "SetActive", "argument": true}]}]},
            "SoundSource": {},
            "AnimationSoundEvents": {"SoundEvents": [{"eventName": "Creak", "eventSound": "sounds/lever.ogg", "playMode": "Once"}]}}},
        {"name": "Flap", "components": {
            "ClipPlayer": {"clips": {"Drop": {"tracks": [{"field": "localPosition", "keys": [[0, [0, 0, 0]], [0.5, [0, -1, 0]]]}]}}},
            "AnimationPlayEvent": {"m_animation": ".", "animationName": "Drop", "destroyAfterPlay": true}}},
        {"name": "Sheet", "components": {"MeshView": {"mesh": "quad", "materials": [{}]},
            "AnimatedTiledTexture": {"columns": 4, "rows": 4, "framesPerSecond": 10}}}])");
    auto& hatch = At<AnimationPlayEvent>("Hatch");
    hatch.PlayAnimation();
    At<AnimationPlayEvent>("Flap").PlayAnimation();
    // The clips last 0.5 s, so both have ended by now: the hatch's player stands still and the
    // flap has been destroyed.
    RunSeconds(0.7f);
    EXPECT_FALSE(At<ClipPlayer>("Hatch").IsPlaying());
    hatch.PlayAnimation();
    EXPECT_FALSE(At<ClipPlayer>("Hatch").IsPlaying()) << "a second call plays it again";
    EXPECT_EQ(FindAllInScene<AnimationPlayEvent>().size(), 1) << "the flap outlived its clip";

    // No entry is called Shut, so nothing may happen. Sending Open afterwards shows that the relay
    // itself works.
    At<AnimationEvent>("Hatch").SendEvent("Shut");
    EXPECT_FALSE(At("Sign").IsActiveSelf());
    At<AnimationEvent>("Hatch").SendEvent("Open");
    EXPECT_TRUE(At("Sign").IsActiveSelf());

    auto& sounds = At<AnimationSoundEvents>("Hatch");
    auto& source = At<SoundSource>("Hatch");
    sounds.EventPlaySound("Creak");
    EXPECT_TRUE(source.IsPlaying());
    // Stopped by hand, so that a playing source after the second call could only mean that the
    // sound was started again.
    source.Stop();
    sounds.EventPlaySound("Creak");
    EXPECT_FALSE(source.IsPlaying()) << "a sound that plays once played again";

    // A 4 x 4 sheet at 10 frames a second comes round in 1.6 s.
    const Material& sheet = *At<MeshView>("Sheet").SharedMaterial();
    // `sheet` is a reference and shows the current offset at each look, so the first offset has to
    // be copied. After 0.8 s the sheet is 8 of its 16 cells further on, and after another 0.8 s it
    // is back at the first.
    const Vec2 first = sheet.offset;
    RunSeconds(0.8f);
    EXPECT_NE(sheet.offset, first);
    RunSeconds(0.8f);
    EXPECT_EQ(sheet.offset, first);
    EXPECT_EQ(sheet.tiling, Vec2(0.25f));
}

TEST_F(RelayTest, AnObjectSwitchedOnAndOffRunsAndLogsItsEventOnlyOnItsOwnChange) {
    std::vector<std::string> lines;
    // Listening starts before the scene opens, so lines logged while it loads would be caught too.
    // The tap is declared after `lines` and so is destroyed before the list it writes to.
    const LogTap tap([&lines](LogLevel, std::string_view line) {
        if (line == "Enable" || line == "Disable") lines.emplace_back(line);
    });
    OpenScene(R"([{"name": "Counter", "components": {"BudhaRiddle": {}}},
                  {"name": "Watched", "active": false, "components": {"DisableEnableEvent": {"eventOn": "Enable",
                   "m_Event": [{"target": "/Counter", "operation": "AddItem"}]}}}])");
    // The object starts inactive, so these are four real changes. Its event is set for Enable, so
    // only the two switches to true may count and log.
    for (const bool active : {true, false, true, false}) {
        At("Watched").SetActive(active);
        RunFrames();
    }
    EXPECT_EQ(At<BudhaRiddle>("Counter").currentItemsCount, 2);
    EXPECT_THAT(lines, testing::ElementsAre("Enable", "Enable"));
}
}  // namespace
