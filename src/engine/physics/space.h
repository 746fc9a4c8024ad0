#pragma once

#include <map>

#include "engine/physics/dynamics.h"
#include "engine/physics/proxy.h"
#include "engine/physics/proxy_tree.h"

namespace engine::collision {

/// Every collider that is switched on, and every loose body. It knows nothing of scene objects.
class Space {
public:
    /// The proxy's shape and role must be set, and `inCarrier` if it has a carrier.
    void Enter(Proxy& proxy, const btTransform& pose);
    void Move(Proxy& proxy, const btTransform& pose);
    void Leave(Proxy& proxy);
    void SetIgnored(Proxy& a, Proxy& b, bool ignored);

    ProxyTree solids;
    ProxyTree triggers;
    Dynamics dynamics;
    std::vector<Rigid*> rigids;
    std::vector<Proxy*> watchers;
    btVector3 gravity = zero;
    /// By the asset that they were made from.
    std::map<const void*, std::weak_ptr<Surface>> surfaces;

private:
    ProxyTree& TreeOf(const Proxy& proxy) { return proxy.role.trigger ? triggers : solids; }
    void WakeNeighbours(const Proxy& proxy);

    uint32_t lastId = 0;
};

}  // namespace engine::collision
