/*
 * Checks how often an ObjectSpawner spawns, depending on its spawnType and on spawnOnce. Four
 * spawners share one scene: first they are called directly, then the player is moved in and out of
 * the trap's box.
 */
#include "game/save/object_spawner.h"

#include "game/interaction/interactive_item.h"
#include "game/player/player_controller.h"
#include "support/game_test.h"

namespace {

using ObjectSpawnerTest = GameTest;

TEST_F(ObjectSpawnerTest, EventsAndTheTriggerSpawnAsOftenAsTheSpawnerAllows) {
    OpenScene(R"([{"template": "templates/game.json"}, {"template": "templates/hud.json"},
        {"template": "templates/player.json"},
        {"name": "Again", "components": {"ObjectSpawner": {"spawnType": "ByEvent", "spawnOnce": false,
                                                           "SpawnObjects": ["templates/items/battery.json"]}}},
        {"name": "Once", "components": {"ObjectSpawner": {"spawnType": "ByEvent",
                                                          "SpawnObjects": ["templates/items/battery.json"]}}},
        {"name": "Empty", "components": {"ObjectSpawner": {"spawnType": "ByEvent"}}},
        {"name": "Trap", "layer": "Trigger", "position": [0, 1, 6], "components": {
            "BoxShape": {"trigger": true, "size": [2, 2, 2]},
            "ObjectSpawner": {"spawnType": "ByTrigger", "SpawnObjects": ["templates/items/oil.json"]}}}])");
    RunSeconds(1.5f);
    EXPECT_FALSE(FindObject("Oil[0]")) << "neither the start nor an event sets off a trap";

    for (const char* spawner : {"Again", "Once", "Empty", "Trap"}) {
        // Two calls each give two batteries from Again, one from Once, and nothing from Empty,
        // which has no objects to spawn, or from Trap, which ignores events. That makes 3.
        for (int i = 0; i < 2; ++i) At<ObjectSpawner>(spawner).Spawn();
    }
    RunFrames();
    const std::vector<Ref<InteractiveItem>> batteries = FindAllInScene<InteractiveItem>();
    EXPECT_EQ(batteries.size(), 3u);
    for (const Ref<InteractiveItem> battery : batteries)
        EXPECT_EQ(battery->disableType, InteractiveItem::DisableType::Destroy) << "a pickup takes the copy away";
    EXPECT_TRUE(At<ObjectSpawner>("Once").isSpawned && !At<ObjectSpawner>("Again").isSpawned);

    // The trap's box reaches from z 5 to 7, so the player enters, leaves and enters again. The
    // batteries hold the numbers 0 to 2, so the oil gets 3; a second spawn would show up as 4.
    PlayerController::Instance()->Object().SetPosition({0, 1, 6});
    RunSeconds(0.5f);
    PlayerController::Instance()->Object().SetPosition({0, 1, 0});
    RunSeconds(0.5f);
    PlayerController::Instance()->Object().SetPosition({0, 1, 6});
    RunSeconds(0.5f);
    EXPECT_TRUE(FindObject("Oil[3]") && !FindObject("Oil[4]"));
}

}  // namespace
