#pragma once

#include "game/interaction/pacing.h"

class DelayEffect;
class DraggableObject;
class Duskard_GameManager;
class InteractManager;
class ItemSwitcher;
class PlayerFunctions;
class ScriptManager;

/// Carries a prop before the camera. It steers by velocity alone, so the prop still meets the world. Lengths are
/// metres.
class DragRigidbody : public Component {
public:
    LayerMask CullLayers;
    Layer InteractLayer;

    float ThrowStrength = 2;   ///< An impulse.
    float DragSmoothing = 10;  ///< How fast the prop closes on its place, per second.
    float minDistanceZoom = 1.5f;
    float maxDistanceZoom = 3;
    float maxDistanceGrab = 4;  ///< A prop left this far behind is dropped.
    float spamWaitTime = 0.5f;  ///< Seconds after a grab in which it cannot be undone.
    float rotateSpeed = 10;
    float rotateSmoothing = 1;
    float rotationDeadzone = 0.1f;
    float objectZoomSpeed = 3;

    bool FreezeRotation = true;
    bool enableObjectPull = true;
    bool enableObjectRotation = true;
    bool enableObjectZooming = true;
    bool dragHideWeapon = false;
    bool fixedHold = false;  ///< The prop is attached to the camera, and does not trail behind it.

    bool isObjectHeld = false;

    static void Describe(Type<DragRigidbody>& type);

    bool CheckHold() const { return isObjectHeld; }
    void ThrowObject() { ResetDrag(Parting::Throw); }
    void DropObject() { ResetDrag(Parting::Drop); }

private:
    enum class Parting { Drop, Throw };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ReadButtons();
    void ReadTurnAndZoom();
    void FindProp();
    void Grab();
    float FirstDistance(const DraggableObject& prop) const;
    void AttachToCamera();
    void Hold();
    Vec3 HoldPoint() const;
    void Rotate();
    void ResetDrag(Parting parting);
    void ReleaseProp(Parting parting) const;
    void IgnorePlayer(bool ignored) const;
    Routine AntiSpam();
    Routine AllowZoomOnceReleased();

    Ref<CrossPlatformInput> input;
    Ref<ScriptManager> scriptManager;
    Ref<Duskard_GameManager> gameManager;
    Ref<InteractManager> interact;
    Ref<PlayerFunctions> playerFunctions;
    Ref<ItemSwitcher> itemSwitcher;
    Ref<DelayEffect> delay;
    Ref<Camera> playerCam;
    float PickupRange = 3;

    Ref<DraggableObject> target;
    Ref<Body> heldRigidbody;
    Ref<SceneObject> oldParent;
    Ref<Body> fixedVelocityRigid;  ///< Trails a fixed prop, to give it a velocity when it is dropped.
    Turning turning;
    float distance = 0;
    float zoomInputY = 0;
    float timeDropCheck = 0;
    bool GrabObject = false;
    bool RotateButton = false;
    bool isRotatePressed = false;
    bool antiSpam = false;
};
