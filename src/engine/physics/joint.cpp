/*
 * Keeps a joint in the lists of the bodies at its two ends for as long as it is enabled.
 */
#include "engine/physics/joint.h"

namespace engine {

void Joint::Attach(Ref<Body> other) {
    body = Find<Body>();
    otherBody = other;
    if (!body) throw ContentError("needs a Body on its object");
}

void Joint::OnEnable() {
    for (const Ref<Body> end : {body, otherBody}) {
        // The second end is null for a joint that has no other body.
        if (!end) continue;
        end->joints.emplace_back(this);
        end->MarkChanged();
    }
}

void Joint::OnDisable() {
    Unlink();
    for (const Ref<Body> end : {body, otherBody}) {
        if (end) std::erase(end->joints, Ref<Joint>(this));
    }
}

}  // namespace engine
