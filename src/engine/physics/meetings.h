#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/space.h"

namespace engine::collision {

/// Follows which colliders touch or overlap from step to step, and tells their listeners.
class Meetings {
public:
    /// Finds the pairs after a step. No listener runs yet, so none can disturb the search.
    void Gather(Space& space);
    void Announce();

private:
    struct Pair {
        uint64_t key;  ///< The two proxies' ids, the lower first.
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point;
        Vec3 normal;    ///< Out of the second.
        Vec3 velocity;  ///< Of the second, as seen from the first.
    };

    /// Both sorted by key.
    struct Pairs {
        std::vector<Pair> before;
        std::vector<Pair> now;

        void BeginStep();
        void Sort();
    };

    static Pair MakePair(const Proxy& a, const Proxy& b);
    void GatherOverlaps(const Space& space, const Proxy& watcher);
    void GatherContact(const Proxy& a, const Proxy& b, const Touch& touch);
    void AnnounceOverlaps() const;
    void AnnounceContacts() const;

    Pairs overlaps;
    Pairs contacts;
};

}  // namespace engine::collision
