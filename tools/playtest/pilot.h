#pragma once

#include "playtest/hands.h"

class MouseLook;
class PlayerController;

namespace playtest {

/// Steers the player by watching where they are and working the device, frame by frame. It throws `Unmet` when it
/// gets nowhere.
class Pilot {
public:
    explicit Pilot(Session& session);

    /// Aims at the middle of the object's collider.
    void Face(Ref<SceneObject> target);
    /// Walks to within reach of something solid or usable, and faces it; into any other volume; onto a bare place.
    void GoTo(Ref<SceneObject> target);

private:
    struct Leg {
        Vec3 direction;   ///< Level, and of unit length.
        float remaining;  ///< Metres until the walk is over.
    };

    Leg NextLeg(SceneObject& target) const;
    void Stride(const Leg& leg);
    void Dodge(float side);
    /// Returns how many degrees the view is off.
    float TurnTowards(Vec3 direction);
    float CoastingDistance() const;
    Vec3 Feet() const;

    Session& session;
    Hands hands;
    Ref<PlayerController> player;
    Ref<MouseLook> look;
    Ref<Camera> camera;
};

}  // namespace playtest
