#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"
#include "game/save/saveable.h"

namespace engine {
class WaterBody;
}

/// A prop that can be carried, and that floats.
class DraggableObject : public Component, public ISaveable, public TriggerListener, public ContactListener {
public:
    enum class DragSoundType { None, MoreTimes, Once };

    float dragDistance = 2;         ///< Metres from the camera at which it is carried.
    bool automaticDistance = true;  ///< It stays as far away as it was when grabbed instead.
    bool dragAndUse = false;
    DragSoundType soundType = DragSoundType::None;
    Asset<AudioClip> dragSound;
    float dragVolume = 1;

    bool enableWaterFloating = true;
    bool enableWaterFoam = true;
    bool calculateDensity = false;  ///< From its mass and its mesh.
    float density = 0.75f;
    float normalizedVoxelSize = 0.5f;  ///< The share of each side that one floating cell takes up.
    float dragInWater = 1;
    float angularDragInWater = 1;

    bool isInCollision = false;  ///< It touches something other than the player.
    bool isPlayed = false;

    static void Describe(Type<DraggableObject>& type);

    void OnRigidbodyDrag();
    void OnRigidbodyRelease() { isPlayedOnce = false; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(Collider& other) override;
    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void MeasureDensity();
    void CutIntoVoxels();
    void SetWetness(float share) const;

    Ref<WaterBody> water;
    Ref<Collider> m_collider;
    Ref<Body> m_rigidbody;
    float initialDrag = 0;
    float initialAngularDrag = 0;
    std::vector<Vec3> voxels;   ///< Local points, found when it first meets water.
    bool isPlayedOnce = false;  ///< From the grab to the release, sound or none: it also says the prop is carried.
};

/// Only the sound of being grabbed.
class DragSound : public Component {
public:
    enum class dragSoundType { Default, Once };

    dragSoundType soundType = dragSoundType::Default;
    Asset<AudioClip> dragSound;
    float dragVolume = 0;

    bool isPlayed = false;

    static void Describe(Type<DragSound>& type);

    void OnRigidbodyDrag();
    void OnRigidbodyRelease() { once = false; }

private:
    bool once = false;
};
