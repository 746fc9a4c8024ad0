/*
 * Spawns a random template when the occasion matches spawnType: the start, the player entering the
 * trigger, or a call to Spawn. All three meet in SpawnFor, where isSpawned, which is saved, blocks
 * a repeat.
 */
#include "game/save/object_spawner.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive_item.h"
#include "game/save/save_game_handler.h"

namespace {

/// Seconds, in which a saved game gets to say that the spawner is spent.
constexpr float startDelay = 1;

}  // namespace

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
    type.Field("spawnType", &ObjectSpawner::spawnType);
    type.Field("SpawnObjects", &ObjectSpawner::SpawnObjects);
    type.Field("SpawnPosition", &ObjectSpawner::SpawnPosition);
    type.Field("spawnOnce", &ObjectSpawner::spawnOnce);
    type.Saved("isSpawned", &ObjectSpawner::isSpawned);
    type.Operation("Spawn", &ObjectSpawner::Spawn);
}

void ObjectSpawner::OnStart() {
    spawnPoint = SpawnPosition ? SpawnPosition : Object();
    CallAfter(startDelay, [this] { DelayedStart(); });
}

void ObjectSpawner::DelayedStart() {
    // Tries again after each delay while a restore is running, as spawning earlier could miss a
    // restored isSpawned.
    if (SaveGameHandler::Instance()->IsRestoring()) return CallAfter(startDelay, [this] { DelayedStart(); });
    SpawnFor(SpawnType::OnStart);
}

void ObjectSpawner::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == "Player") SpawnFor(SpawnType::ByTrigger);
}

// An occasion other than the configured one does nothing, so Spawn has no effect on a ByTrigger
// spawner.
void ObjectSpawner::SpawnFor(SpawnType occasion) {
    if (spawnType != occasion || isSpawned || SpawnObjects.empty()) return;
    const Asset<Template>& prefab = SpawnObjects[RandomInt(0, static_cast<int>(SpawnObjects.size()))];
    const SceneObject& spawned =
        SaveGameHandler::Instance()->InstantiateSaveable(prefab, spawnPoint->Position(), spawnPoint->EulerAngles());
    for (const Ref<InteractiveItem> item : spawned.FindAllInChildren<InteractiveItem>(Inactive::Include)) {
        item->disableType = InteractiveItem::DisableType::Destroy;
    }
    // With spawnOnce off this stays false, and the next occasion spawns again.
    isSpawned = spawnOnce;
}
