#pragma once

#include <memory_resource>

#include "engine/base/service.h"
#include "engine/physics/space.h"
#include "engine/scene/scene_object.h"

namespace engine::collision {

inline btTransform PoseOf(const SceneObject& object) {
    return ToBullet(object.Position(), object.Rotation());
}
inline btTransform ParentPoseOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? PoseOf(*parent) : btTransform::getIdentity();
}

/// Keeps the space and the scene alike. Changes to the scene are queued, and taken over when the space is next needed.
class Mirror : public Service<Mirror> {
public:
    /// Results up to this size are kept for the next one of their size.
    static constexpr size_t roomyResultBytes = size_t{16} * 1024;

    Mirror();

    void Queue(Collider& collider);
    void Queue(Body& body);
    Space& Flush();
    /// Takes over the changes to what is or was scenery. The rest wait for the space's next use, so that a bone that
    /// its actor moves and then its animation moves again is taken over once.
    void FlushScenery();

    void Simulate(float duration);
    /// Puts the objects of the bodies that moved in the last step where they were `fraction` of the way through it.
    void Show(float fraction);
    /// While showing, a loose body whose object is moved by that of another has to put it back.
    bool IsShowing() const { return showing; }
    void QueueShow(Body& body);

    Space space;
    /// For results of any length, which up to `roomyResultBytes` need no allocation.
    std::pmr::unsynchronized_pool_resource queryMemory{
        std::pmr::pool_options{.largest_required_pool_block = roomyResultBytes}};

private:
    std::vector<Ref<Collider>> changedColliders;
    std::vector<Ref<Body>> changedBodies;
    std::vector<Ref<Body>> moving;
    std::vector<Body*> toShow;
    bool showing = false;
};

}  // namespace engine::collision
