#pragma once

#include <span>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine::collision {

struct Proxy;

/// Finds colliders by place. Searching allocates nothing and visits in an order that depends only on what was put in.
class ProxyTree {
public:
    void Insert(Proxy& proxy);
    void Update(Proxy& proxy);
    void Remove(Proxy& proxy);

    /// Visits every proxy that may reach into a region.
    template <class Visit>
    void Within(const Box& region, Visit visit) const {
        Descend(
            tree.m_root, [&](const Box& box) { return Intersect(box, region); }, visit);
    }

    /// Visits every proxy that may come within `radius` of a ray. The visitor may shorten `length` as it finds hits.
    template <class Visit>
    void Along(const btVector3& origin, const btVector3& direction, const btScalar& length, btScalar radius,
               Visit visit) const {
        const btVector3 inverse(Inverse(direction.x()), Inverse(direction.y()), Inverse(direction.z()));
        const btVector3 girth(radius, radius, radius);
        const auto crossed = [&](const Box& box) {
            const btVector3 toLow = (box.Mins() - girth - origin) * inverse;
            const btVector3 toHigh = (box.Maxs() + girth - origin) * inverse;
            btScalar enter = 0, leave = length;
            for (int axis = 0; axis < 3; ++axis) {
                btSetMax(enter, btMin(toLow[axis], toHigh[axis]));
                btSetMin(leave, btMax(toLow[axis], toHigh[axis]));
            }
            return enter <= leave;
        };
        Descend(tree.m_root, crossed, visit);
    }

private:
    struct Leaf {
        btVector3 center;
        btDbvtNode* node;
    };

    /// Notes that the tree has got a little worse, and rebuilds it when that has added up.
    void Wear(int amount);
    void TakeApart(btDbvtNode& node);
    btDbvtNode& Join(std::span<Leaf> group);

    static btScalar Inverse(btScalar value) { return value == 0 ? BT_LARGE_FLOAT : 1 / value; }

    template <class Test, class Visit>
    static void Descend(const btDbvtNode* node, const Test& test, Visit& visit) {
        if (!node || !test(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        Descend(node->childs[0], test, visit);
        Descend(node->childs[1], test, visit);
    }

    btDbvt tree;
    int wear = 0;
    std::vector<Leaf> leaves;
    std::vector<btDbvtNode*> spareForks;
};

}  // namespace engine::collision
