#pragma once

#include <memory_resource>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine::collision {

class Space;
struct Proxy;

struct Gait {
    btScalar skin;  ///< The gap kept to every obstacle.
    btScalar stepHeight;
    btScalar minGroundRise;  ///< The least y of a walkable surface's normal.
};

enum class Side { Below, Around, Above };

/// Something that a walking capsule ran into.
struct Bump {
    const Proxy* obstacle;
    Touch touch;
    btVector3 direction;  ///< Of the motion that it stopped.
    Side side = Side::Around;
};

/// One move of an upright capsule: up, then across with sliding and stepping, then down.
class Walk {
public:
    /// What the capsule runs into is appended to `bumps`.
    Walk(const Space& space, const Proxy& capsule, const Gait& gait, std::pmr::vector<Bump>& bumps);

    /// Leaves whatever has moved into the capsule, or whatever it has grown into.
    void StepClear();
    /// `hadFooting` allows climbing steps and following the ground downhill. Returns whether it has footing now.
    bool Go(const btVector3& motion, bool hadFooting);
    /// How far the capsule has come.
    const btVector3& Offset() const { return offset; }

private:
    void Rise(btScalar height);
    void Cross(const btVector3& motion, bool mayStep);
    bool Slide(btVector3 motion);
    bool StepOver(const btVector3& motion);
    bool Fall(btScalar depth);
    bool Land(btScalar maxDepth);

    std::optional<Bump> Advance(const btVector3& motion);
    void Record(Bump bump, Side side);
    bool IsWalkable(const btVector3& normal) const { return normal.y() >= gait.minGroundRise; }
    bool IsFooting(const Bump& bump, btScalar soleHeight) const;
    btScalar SoleHeight() const;

    template <class Visit>
    void ForEachObstacle(const Box& region, Visit visit) const;

    const Space& space;
    const Proxy& capsule;
    Gait gait;
    std::pmr::vector<Bump>& bumps;
    btVector3 offset = zero;
};

}  // namespace engine::collision
