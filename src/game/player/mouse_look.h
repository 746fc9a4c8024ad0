#pragma once

#include "game/player/timekeeper.h"
#include "game/storage/json_listener.h"

class JsonHandler;

/// On the camera holder: turns the player's root left and right, and the holder up and down. Angles are degrees; a
/// rotation is a yaw and a pitch, and a positive pitch looks up.
class MouseLook : public Component, public IJsonListener {
public:
    enum class RotationAxes { MouseXAndY, MouseX, MouseY };

    RotationAxes axes = RotationAxes::MouseXAndY;
    bool isLocalCamera = false;  ///< The camera is on this object.
    bool smoothLook = false;
    float smoothTime = 5;  ///< A rate, per second.
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumX = -60;
    float maximumX = 60;
    float minimumY = -60;
    float maximumY = 60;
    bool bodyClamp = false;  ///< Keep the yaw within the body's dead zone.
    /// Keys in the "general" section of the options file.
    std::string mousePrefix, stickVPrefix, stickHPrefix, invertlookPrefix;

    float rotationX = 0;
    float rotationY = 0;
    float offsetX = 0;  ///< Added to the next frame's turn, like the next.
    float offsetY = 0;
    bool lockLook = false;
    bool invertLook = false;
    Quat playerOriginalRotation;  ///< Of the root at the start, from which the yaw counts.

    static void Describe(Type<MouseLook>& type);

    Vec2 GetRotation() const { return {rotationX, rotationY}; }
    void SetRotation(Vec2 rotation);
    Vec2 GetInputDelta() const { return deltaInput; }
    /// The turn that a unit of input makes. It shrinks as the camera zooms in.
    Vec2 DegreesPerInput() const;

    /// Turns towards `rotation` for as long as the look stays locked.
    void LerpLook(Vec2 rotation, float speed, bool lock);
    void LockLook(bool state) { lockLook = state; }

    /// Centres the body's dead zone on the present yaw.
    void SetClampRange(float min, float max);
    float ClampAngle(float angle, float min, float max) const;
    float ClampBodyAngle(float angle) const { return Clamp(angle, clampRange.x, clampRange.y); }

    void OnJsonChanged() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine BeginLerp();
    void ReadInput();
    void FollowLerp();
    void AddYaw();
    void AddPitch();
    void TurnBothWays();
    void TurnTowards(SceneObject& turned, Quat rotation) const;

    Ref<JsonHandler> options;
    Ref<CrossPlatformInput> input;
    Ref<Camera> camera;
    Ref<SceneObject> player;
    Timekeeper timekeeper;
    Vec2 deltaInput;
    Vec2 lerpRotation;
    float lerpSpeed = 0;
    bool doLerpLook = false;
    Vec2 clampRange;
    Quat originalRotation;
};
