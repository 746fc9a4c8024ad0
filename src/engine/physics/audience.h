#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine::collision {

/// Calls `tell` for each `Listener` on the collider's object and on that of its body.
template <class Listener, class Call>
void Tell(const Collider& collider, Call tell) {
    const auto tellAllOn = [&](const SceneObject& object) {
        object.ForEach<Listener>([&](Listener& listener) {
            if (object.IsActive()) World::Get().Guard(dynamic_cast<Entity&>(listener), [&] { tell(listener); });
        });
    };
    const Ref<Body> body = collider.AttachedBody();
    tellAllOn(collider.Object());
    if (body && &body->Object() != &collider.Object()) tellAllOn(body->Object());
}

template <class Listener>
bool IsHeardBy(const Collider& collider) {
    bool heard = false;
    Tell<Listener>(collider, [&](Listener&) { heard = true; });
    return heard;
}

}  // namespace engine::collision
