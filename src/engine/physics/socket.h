#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/bullet.h"

namespace engine::collision {

class Dynamics;
class Rigid;

/// Holds a limb to its parent while it lives.
class Socket {
public:
    /// The joint's frame is given from each body's object; the limits are radians about its x, y and z.
    Socket(Dynamics& dynamics, Rigid& limb, const btTransform& inLimb, Rigid& parent, const btTransform& inParent,
           btVector3 low, btVector3 high);
    ~Socket();

private:
    Dynamics& dynamics;
    Rigid& limb;
    btGeneric6DofSpring2Constraint constraint;
};

}  // namespace engine::collision
