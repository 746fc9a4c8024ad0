#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

/// Takes damage until it falls to pieces, and may leave something behind.
class BreakableObject : public Component, public ISaveable {
public:
    float ObjectHealth = 0;
    Asset<Template> BrokenPrefab;  ///< Each collider in it is a piece.
    Vec3 BrokenRotation;           ///< Added to its own angles.
    Asset<AudioClip> BreakSound;
    float BreakVolume = 1;

    std::vector<Asset<Template>> ObjectsInside;
    bool SpawnObjectInside = false;
    bool RandomObject = false;  ///< Otherwise the first.
    bool AddFloatingIcon = false;
    Ref<SceneObject> Center;  ///< Where the contents appear, and the pieces fly from.
    Vec3 SpawnedRotation;

    bool DestroyPieces = false;
    Vec2 PiecesKeepRange{10, 20};  ///< Whole seconds, the second excluded.
    bool ExplosionEffect = false;
    float ExplosionPower = 200;
    float ExplosionRadius = 0.5f;
    float UpwardsModifer = 1.5f;

    bool isBroken = false;

    static void Describe(Type<BreakableObject>& type);

    void ApplyDamage(float damage);
    void BreakObject();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void SpawnContents() const;
    void Scatter(SceneObject& broken) const;
};
