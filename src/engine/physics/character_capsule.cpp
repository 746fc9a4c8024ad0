/*
 * Moves an upright capsule through the collision space on request and reports what it met. `Move`
 * turns the public settings into a `Gait`, lets a `Walk` first step clear of overlaps and then
 * travel, and writes the result back to the object, the stored touches and the velocity. A
 * foothold is carried from one move to the next, so `Walk` knows whether the capsule began on
 * walkable ground. Changed dimensions only mark the shape stale, and `MakeShape` builds the new
 * one later.
 */
#include "engine/physics/character_capsule.h"

#include "engine/physics/audience.h"
#include "engine/physics/listeners.h"
#include "engine/physics/mirror.h"
#include "engine/physics/walk.h"
#include "engine/scene/type.h"

namespace engine {

using namespace collision;

namespace {

constexpr float thinnestSkin = 0.005f;
/// Degrees. A ramp built at exactly the limit is walkable, and no limit makes a wall so.
constexpr float slopeTolerance = 0.05f;
constexpr float steepestLimit = 85;

}  // namespace

void CharacterCapsule::Describe(Type<CharacterCapsule>& type) {
    type.Extends<Collider>();
    type.Field("radius", &CharacterCapsule::Radius, &CharacterCapsule::SetRadius);
    type.Field("height", &CharacterCapsule::Height, &CharacterCapsule::SetHeight);
    type.Field("center", &CharacterCapsule::Center, &CharacterCapsule::SetCenter);
    type.Field("slopeLimit", &CharacterCapsule::slopeLimit);
    type.Field("stepHeight", &CharacterCapsule::stepHeight);
    type.Field("skinWidth", &CharacterCapsule::skinWidth);
    type.State("isGrounded", &CharacterCapsule::IsGrounded);
    type.State("velocity", &CharacterCapsule::Velocity);
}

CharacterCapsule::Touches CharacterCapsule::Move(Vec3 motion) {
    const Proxy& self = SyncedProxy();
    if (!self.leaf) return {};
    // Out-of-range settings are brought into range here, not in the fields. A slope limit of 45
    // gives cos(45.05°), about 0.7065, just under the 0.7071 of a 45° ramp. A limit of 90 is cut
    // to 85.
    const Gait gait{.skin = std::max(skinWidth, thinnestSkin),
                    .stepHeight = std::max(stepHeight, 0.f),
                    .minGroundRise = std::cos(Radians(Clamp(slopeLimit, 0, steepestLimit) + slopeTolerance))};
    const Vec3 start = Position();
    std::pmr::vector<Bump> bumps(&Mirror::Get().queryMemory);
    Walk walk(Mirror::Get().space, self, gait, bumps);
    walk.StepClear();
    // Noted before `Go`, so that being pushed out of an overlap does not count as speed.
    const btVector3 pushed = walk.Offset();
    // An empty foothold equals no position, and one left behind when something else moved the
    // object no longer matches.
    const bool hasFooting = walk.Go(ToBullet(motion), foothold == start);

    Object().SetPosition(start + FromBullet(walk.Offset()));
    // Read back from the object, because the next move compares it exactly with `Position()`.
    foothold = hasFooting ? std::optional(Position()) : std::nullopt;
    velocity = FrameTime() > 0 ? FromBullet(walk.Offset() - pushed) / FrameTime() : Vec3();
    const auto touched = [&](Side side) { return std::ranges::find(bumps, side, &Bump::side) != bumps.end(); };
    touches = {.below = touched(Side::Below), .sides = touched(Side::Around), .above = touched(Side::Above)};

    // Listeners come last, so they find position, velocity and touches already updated.
    for (const Bump& bump : bumps) {
        const CapsuleHit hit{bump.obstacle->collider, FromBullet(bump.touch.point), FromBullet(bump.touch.normal),
                             FromBullet(bump.direction)};
        Tell<CapsuleListener>(*this, [&](CapsuleListener& listener) { listener.OnCapsuleHit(hit); });
    }
    return touches;
}

void CharacterCapsule::SetRadius(float metres) {
    if (std::exchange(radius, metres) != metres) ShapeChanged();
}

void CharacterCapsule::SetHeight(float metres) {
    if (std::exchange(height, metres) != metres) ShapeChanged();
}

void CharacterCapsule::SetCenter(Vec3 offset) {
    if (std::exchange(center, offset) != offset) ShapeChanged();
}

Shape CharacterCapsule::MakeShape(Vec3 scale, bool) const {
    const Vec3 stretch = glm::abs(scale);
    const float length = height * stretch.y;
    // With height 2 and a vertical scale of 0.25, the length is 0.5 and a radius of 0.4 is cut to
    // 0.25, which leaves a ball.
    return MakeCapsule(center * scale, std::min(radius * std::max(stretch.x, stretch.z), length / 2), length, 1);
}

void CharacterCapsule::OnDisable() {
    Collider::OnDisable();
    velocity = {};
    foothold.reset();
}

}  // namespace engine
