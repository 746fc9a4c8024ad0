/*
 * Keeps the search trees, the simulation and the list of watchers in agreement as proxies enter,
 * move and leave. A proxy with a carrier becomes part of that body, any other solid becomes a
 * fixture, and a trigger without a carrier is only searched for. The role picks the tree as well,
 * so it must stay the same from `Enter` to `Leave`.
 */
#include "engine/physics/space.h"

#include "engine/physics/rigid.h"

namespace engine::collision {
namespace {

constexpr btScalar wakeDistance = 0.1;

}  // namespace

void Space::Enter(Proxy& proxy, const btTransform& pose) {
    // An id is given once and kept when the proxy enters again.
    if (proxy.id == 0) proxy.id = ++lastId;
    proxy.shape.geometry->setUserPointer(&proxy);
    proxy.placed = {proxy.shape.geometry.get(), pose};
    proxy.bounds = proxy.placed.Bounds();
    TreeOf(proxy).Insert(proxy);
    if (proxy.watched) watchers.push_back(&proxy);
    if (proxy.role.carrier) {
        proxy.role.carrier->AddPart(proxy);
    } else if (!proxy.role.trigger) {
        dynamics.AddFixture(proxy);
        WakeNeighbours(proxy);
    }
}

void Space::Move(Proxy& proxy, const btTransform& pose) {
    proxy.placed.pose = pose;
    const Box bounds = proxy.placed.Bounds();
    // After a small move, what rested against it is still within reach of the second search.
    if (proxy.fixture && !Grown(bounds, wakeDistance / 2).Contain(proxy.bounds)) WakeNeighbours(proxy);
    proxy.bounds = bounds;
    TreeOf(proxy).Update(proxy);
    if (!proxy.fixture) return;
    dynamics.MoveFixture(proxy);
    WakeNeighbours(proxy);
}

void Space::Leave(Proxy& proxy) {
    TreeOf(proxy).Remove(proxy);
    if (proxy.watched) std::erase(watchers, &proxy);
    if (!proxy.role.trigger) WakeNeighbours(proxy);
    if (proxy.role.carrier) proxy.role.carrier->RemovePart(proxy);
    if (proxy.fixture) dynamics.RemoveFixture(proxy);
    // Last, because the steps above read the role.
    proxy.role = {};
}

void Space::SetIgnored(Proxy& a, Proxy& b, bool ignored) {
    for (const auto& [self, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Erasing first keeps a repeated call from listing the same proxy twice.
        std::erase(self->ignored, other);
        if (ignored) self->ignored.push_back(other);
        if (Rigid* carrier = self->role.carrier) {
            dynamics.ForgetContacts(carrier->Bullet());
            // A sleeping body would not notice that its support had gone.
            carrier->Wake();
        }
    }
}

void Space::WakeNeighbours(const Proxy& proxy) {
    const Box reach = Grown(proxy.bounds, wakeDistance);
    solids.Within(reach, [&](const Proxy& other) {
        if (other.role.carrier && Intersect(other.bounds, reach) && Collide(proxy, other)) other.role.carrier->Wake();
    });
}

}  // namespace engine::collision
