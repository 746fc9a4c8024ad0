#include "engine/physics/proxy_tree.h"

#include "engine/physics/proxy.h"

namespace engine::collision {
namespace {

/// Metres added round a leaf that moves, so that most small moves leave the tree as it is.
constexpr btScalar movingSlack = 0.15;
constexpr int exhaustiveGroupSize = 4;

}  // namespace

void ProxyTree::Insert(Proxy& proxy) {
    proxy.leaf = tree.insert(Grown(proxy.bounds, touchDistance), &proxy);
    // Levels are listed wall by wall, an order that makes a lopsided tree.
    if (tree.m_leaves > balancedSize * 2) {
        tree.optimizeTopDown(exhaustiveGroupSize);
        balancedSize = tree.m_leaves;
    }
}

void ProxyTree::Update(Proxy& proxy) {
    Box bounds = proxy.bounds;
    tree.update(proxy.leaf, bounds, movingSlack);
}

void ProxyTree::Remove(Proxy& proxy) {
    tree.remove(proxy.leaf);
    proxy.leaf = nullptr;
    btSetMin(balancedSize, tree.m_leaves);
}

}  // namespace engine::collision
