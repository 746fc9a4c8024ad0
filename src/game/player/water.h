#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"

class PlayerController;

namespace engine {
class ParticleEmitter;
}

/// A volume of water, whose surface is at the height of its object. The player wades in it, and props splash and foam.
class WaterTrigger : public Component, public TriggerListener {
public:
    struct WaterFoamClass {
        Ref<Body> FoamObject;
        Ref<ParticleEmitter> Foam;
    };

    Asset<Template> WaterFoam, WaterSplash;
    float foamShowSpeed = 0.5f;  ///< Metres a second.
    float foamHeight = 0;        ///< Metres above the surface.
    bool enableWaterFoam = false;
    bool isParent = false;  ///< The parent is the water, and this only its volume.

    static void Describe(Type<WaterTrigger>& type);

    /// Takes the water away.
    void DestroyEvent();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStart() override;
    void OnFrame() override;

    SceneObject& Water() const { return isParent ? *Object().Parent() : Object(); }
    float FoamLevel() const { return Water().Position().y + foamHeight; }
    void AddFoam(Body& body);
    /// An empty reference takes the foam of bodies that are gone.
    void RemoveFoam(Ref<Body> body);

    Ref<PlayerController> player;
    std::vector<WaterFoamClass> WaterFoams;
    bool canSplash = false;  ///< Not at first, or all that starts afloat would splash.
};

/// A stretch of shore that lifts a wading player out.
class WaterPlayerExit : public Component, public TriggerListener {
public:
    /// The axis along the shore, on which the player stays where they are.
    enum class LerpWith { PlayerX, PlayerZ };

    Vec3 LerpOffset;  ///< From this object to the player's middle on land, along the world's axes.
    LerpWith lerpWith = LerpWith::PlayerX;

    static void Describe(Type<WaterPlayerExit>& type);

    void OnTriggerEnter(Collider& other) override;
};
