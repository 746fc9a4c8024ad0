/*
 * Treats local poses as the source and world poses as a cache. A changed local value marks the
 * object and its descendants stale and tells their components, and the next read of a world pose
 * works it out from the parent's, refreshing stale ancestors on the way.
 */
#include "engine/scene/component.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    rotation = glm::normalize(rotation);
    if (std::exchange(local.rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent->PointToLocal(position));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(Inverse(parent->Rotation()) * rotation);
}

Vec3 SceneObject::PointToWorld(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 SceneObject::PointToLocal(Vec3 worldPoint) const {
    const Pose& pose = WorldPose();
    Vec3 point = Inverse(pose.rotation) * (worldPoint - pose.position);
    // A flattened axis cannot be undone, so it gives 0 instead of a division by zero.
    for (int i = 0; i < 3; ++i) point[i] = pose.scale[i] == 0 ? 0 : point[i] / pose.scale[i];
    return point;
}

Mat4 SceneObject::WorldMatrix() const {
    const Pose& pose = WorldPose();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int i = 0; i < 3; ++i) matrix[i] *= pose.scale[i];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

void SceneObject::RefreshWorldPose() const {
    // The object above the top has no parent and keeps its default world pose, which ends the
    // recursion.
    if (parent) {
        world = {parent->PointToWorld(local.position), parent->Rotation() * local.rotation,
                 parent->Scale() * local.scale};
    }
    worldIsStale = false;
}

void SceneObject::MarkMoved() {
    // Descendants of a stale object are stale already. Two moves with no read of the pose between
    // them are therefore told once.
    if (std::exchange(worldIsStale, true)) return;
    TellMoved();
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::TellMoved() const {
    // Fixed beforehand, so components added by a hook are not visited in this pass.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        // The flags cover the first eight components; later ones fall through to the check of
        // their type below.
        if (i < flaggedComponents && (moveListeners >> i & 1) == 0) continue;
        Component& component = *components[i];
        if (component.live && component.type->hooks.moved) component.OnMoved();
    }
}

void SceneObject::RefreshMoveListeners() {
    moveListeners = 0;
    for (size_t i = 0; i < std::min(components.size(), flaggedComponents); ++i) {
        if (components[i]->type->hooks.moved) moveListeners |= 1u << i;
    }
}

}  // namespace engine
