#include "engine/physics/proxy.h"

#include "engine/physics/rigid.h"

namespace engine::collision {
namespace {

bool Ignores(const Proxy& a, const Proxy& b) {
    // The player is ignored by thousands, each of which ignores only the player.
    if (a.ignored.size() > b.ignored.size()) return Ignores(b, a);
    return std::ranges::find(a.ignored, &b) != a.ignored.end();
}

/// A door would bind in its frame and drag on the floor; its hinge and limits already say where it may go.
bool SwingsPast(const Role& door, const Role& other) {
    return door.carrier && door.carrier->pivot && other.scenery;
}

/// Limbs overlap wherever they join, and would never stop pushing each other.
bool OfOneRagdoll(const Role& a, const Role& b) {
    return a.carrier && b.carrier && &a.carrier->Trunk() == &b.carrier->Trunk();
}

}  // namespace

bool Interact(const Proxy& a, const Proxy& b) {
    const bool sameThing = &a == &b || (a.role.body && a.role.body == b.role.body);
    return !sameThing && a.role.partnerLayers.Has(b.role.layer) && !Ignores(a, b);
}

bool Collide(const Proxy& a, const Proxy& b) {
    return Interact(a, b) && !SwingsPast(a.role, b.role) && !SwingsPast(b.role, a.role) &&
           !OfOneRagdoll(a.role, b.role);
}

}  // namespace engine::collision
