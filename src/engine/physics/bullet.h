#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/maths.h"

/// The private half of the physics module. Nothing in a simulation depends on handedness, so Bullet is given our
/// coordinates as they are.
namespace engine::collision {

inline const btVector3 upward{0, 1, 0};
inline const btVector3 zero{0, 0, 0};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

inline btTransform Translation(const btVector3& offset) {
    return btTransform(btMatrix3x3::getIdentity(), offset);
}

}  // namespace engine::collision
