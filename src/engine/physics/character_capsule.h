#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that goes only where `Move` takes it, or where its object is put. It slides along walls, climbs
/// steps and follows the ground downhill. Gravity is the caller's business.
class CharacterCapsule : public Collider {
public:
    /// What the last move ran into.
    struct Touches {
        bool below = false;  ///< Also ground too steep to walk on, down which the capsule slips.
        bool sides = false;
        bool above = false;

        bool OnlyBelow() const { return below && !sides && !above; }
    };

    float slopeLimit = 45;    ///< Degrees.
    float stepHeight = 0.3f;  ///< Metres.
    float skinWidth = 0.02f;  ///< Metres kept clear all round.

    static void Describe(Type<CharacterCapsule>& type);

    /// Does nothing while disabled. Tells `CapsuleListener`s what it ran into.
    Touches Move(Vec3 motion);
    Touches LastTouches() const { return touches; }
    bool IsGrounded() const { return touches.below; }
    /// The last move as it turned out, over the length of that frame.
    Vec3 Velocity() const { return velocity; }

    float Radius() const { return radius; }
    void SetRadius(float metres);
    /// From tip to tip. Below twice the radius, the capsule becomes a smaller ball, so that its foot stays in place.
    float Height() const { return height; }
    void SetHeight(float metres);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 offset);

private:
    collision::Shape MakeShape(Vec3 scale, bool loose) const override;
    bool IsCharacter() const override { return true; }
    void OnDisable() override;

    float radius = 0.4f;
    float height = 2;
    Vec3 center;
    Touches touches;
    Vec3 velocity;
    std::optional<Vec3> foothold;  ///< Where the last move ended, if that was on walkable ground.
};

}  // namespace engine
