#pragma once

#include "game/prelude.h"

class DelayEffect;
class DragRigidbody;
class Duskard_GameManager;
class DynamicObject;

/// Moves the fixture under the crosshair with the mouse, or a pad's left stick, for as long as Use is held.
class DynamicObjectController : public Component {
public:
    LayerMask CullLayers;
    Layer InteractLayer;
    float MaxHoldDistance = 0;  ///< Metres.
    float doorMoveSpeed = 0;    ///< Also the strength of the pull, like that of the lever.
    float drawerMoveSpeed = 0;
    float leverMoveSpeed = 0;
    float valveSliderSpeed = 0;  ///< The share of a valve's travel in a second.
    /// In tuned frames.
    float doorDragSmoothing = 10;
    float drawerDragSmoothing = 10;
    float levelDragSmoothing = 10;

    bool isHolding = false;

    static void Describe(Type<DynamicObjectController>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ReadInput();
    void FindFixture();
    bool CanHold() const;
    void Grip();
    void Hold();
    void Move(DynamicObject& fixture);
    /// Tells the player, once for each grip.
    bool RefusesToMove(const DynamicObject& fixture);
    void Swing(const DynamicObject& fixture, float push, float smoothing, float speed);
    void TurnValve(DynamicObject& valve) const;
    void Release();

    Ref<CrossPlatformInput> input;
    Ref<Duskard_GameManager> gameManager;
    Ref<DragRigidbody> drag;
    Ref<DelayEffect> delay;
    Ref<Camera> mainCamera;
    float RayLength = 0;

    Ref<DynamicObject> dynamicObj;
    Vec2 mouseInput;  ///< For each tuned frame.
    float mouseSmooth = 0;
    bool UseKey = false;
    bool firstPass = false;  ///< It has been gripped.
    bool hintShown = false;
};
