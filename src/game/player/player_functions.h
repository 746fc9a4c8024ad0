#pragma once

#include "game/prelude.h"

/// Leans and zooms the player's cameras.
class PlayerFunctions : public Component {
public:
    enum class LeanDirections { Normal, Left, Right };

    LayerMask LeanMask;   ///< What is in the way of leaning.
    float LeanRay = 0;    ///< Metres searched for it.
    float LeanAngle = 0;  ///< Degrees of roll.
    float LeanPos = 0;    ///< Metres sideways.
    float LeanSpeed = 0;
    float LeanBackSpeed = 0;
    float LeanBackDistance = 0;  ///< A wall this near keeps the player upright.

    float ZoomSmooth = 10;  ///< Frames, like the next.
    float UnzoomSmooth = 5;
    float NormalFOV = 0;
    float ZoomFOV = 0;

    Ref<SceneObject> inventoryDropPos;  ///< Where dropped items appear.

    bool zoomEnabled = true;
    bool ZoomKey = false;
    bool LeanRight = false;
    bool LeanLeft = false;
    bool wallHit = false;  ///< The held weapon is lowered, so there is no zooming.

    static void Describe(Type<PlayerFunctions>& type);

    /// Takes back what a weapon has changed of the zoom.
    void ResetDefaults();
    /// One frame's movement towards a `LeanDirections`, given by its number.
    void Lean(int direction);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ReadInput();
    LeanDirections OpenLeanDirection() const;
    void Zoom();

    Ref<CrossPlatformInput> input;
    Ref<Camera> MainCamera, WeaponCamera;
    float mainZoomVelocity = 0;
    float weaponZoomVelocity = 0;
    float defaultFOV = 0;
    float defaultZoomFOV = 0;
    float defaultZoomSmooth = 0;
    float defaultUnzoomSmooth = 0;
};
