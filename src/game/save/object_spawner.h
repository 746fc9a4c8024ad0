#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"

/// Places one of its templates, picked at random, as an object that saved games keep.
class ObjectSpawner : public Component, public TriggerListener {
public:
    enum class SpawnType { OnStart, ByTrigger, ByEvent };

    SpawnType spawnType = SpawnType::OnStart;
    std::vector<Asset<Template>> SpawnObjects;
    Ref<SceneObject> SpawnPosition;  ///< Its own object when unset.
    bool spawnOnce = true;
    bool isSpawned = false;

    static void Describe(Type<ObjectSpawner>& type);

    void Spawn() { SpawnFor(SpawnType::ByEvent); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    void DelayedStart();
    void SpawnFor(SpawnType occasion);

    Ref<SceneObject> spawnPoint;
};
