#include "engine/physics/mirror.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid.h"

namespace engine::collision {
namespace {

/// The visit may add to the list.
template <class T, class Visit>
void ForEachAlive(const std::vector<Ref<T>>& list, Visit visit) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (T* alive = list[i].Get()) std::invoke(visit, *alive);
    }
}

}  // namespace

Mirror::Mirror() {
    // Room for two results of each size at once, such as the old and the new room of a list that grows. A result goes
    // to the pool of its size or of its alignment, whichever is larger, so the smallest are asked for here.
    constexpr size_t alignment = alignof(void*);
    for (size_t bytes = alignment; bytes <= roomyResultBytes; bytes += std::max(alignment, bytes / 8)) {
        void* first = queryMemory.allocate(bytes, alignment);
        void* second = queryMemory.allocate(bytes, alignment);
        queryMemory.deallocate(second, bytes, alignment);
        queryMemory.deallocate(first, bytes, alignment);
    }
}

void Mirror::Queue(Collider& collider) {
    changedColliders.emplace_back(collider);
}
void Mirror::Queue(Body& body) {
    changedBodies.emplace_back(body);
}

Space& Mirror::Flush() {
    ForEachAlive(changedBodies, &Body::JoinSimulation);
    ForEachAlive(changedColliders, &Collider::Sync);
    ForEachAlive(changedBodies, &Body::Reshape);
    ForEachAlive(changedBodies, &Body::FollowObject);
    ForEachAlive(changedBodies, &Body::LinkJoints);
    ForEachAlive(changedBodies, [](Body& body) { body.queued = false; });
    changedColliders.clear();
    changedBodies.clear();
    return space;
}

void Mirror::FlushScenery() {
    // A body that comes or goes changes which of its colliders are scenery.
    if (!changedBodies.empty()) return void(Flush());
    size_t waiting = 0;
    for (size_t i = 0; i < changedColliders.size(); ++i) {
        Collider* collider = changedColliders[i].Get();
        if (!collider) continue;
        if (collider->ConcernsScenery()) {
            collider->Sync();
        } else {
            changedColliders[waiting++] = changedColliders[i];
        }
    }
    changedColliders.resize(waiting);
}

void Mirror::Simulate(float duration) {
    Flush();
    for (Rigid* rigid : space.rigids) rigid->BeforeStep(duration);
    space.dynamics.Step(duration);
    moving.clear();
    for (Rigid* rigid : space.rigids) {
        if (!rigid->Bullet().isActive()) continue;
        rigid->AfterStep();
        moving.emplace_back(rigid->owner);
    }
}

void Mirror::Show(float fraction) {
    if (!changedBodies.empty()) Flush();
    showing = true;
    ForEachAlive(moving, [this](Body& body) { QueueShow(body); });
    for (size_t i = 0; i < toShow.size(); ++i) {
        toShow[i]->Show(fraction);
        toShow[i]->awaitingShow = false;
    }
    toShow.clear();
    showing = false;
}

void Mirror::QueueShow(Body& body) {
    if (!std::exchange(body.awaitingShow, true)) toShow.push_back(&body);
}

}  // namespace engine::collision
