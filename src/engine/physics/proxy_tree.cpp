#include "engine/physics/proxy_tree.h"

#include "engine/physics/proxy.h"

namespace engine::collision {
namespace {

/// Metres added round a leaf that moves, so that most small moves leave the tree as it is.
constexpr btScalar movingSlack = 0.15;
/// The tree is rebuilt once its wear reaches this much for each leaf. A move adds 1, a new leaf much more.
constexpr int maxWearPerLeaf = 16;
constexpr int insertionWear = 64;

}  // namespace

void ProxyTree::Insert(Proxy& proxy) {
    proxy.leaf = tree.insert(Grown(proxy.bounds, touchDistance), &proxy);
    Wear(insertionWear);
}

void ProxyTree::Update(Proxy& proxy) {
    Box bounds = proxy.bounds;
    if (tree.update(proxy.leaf, bounds, movingSlack)) Wear(1);
}

void ProxyTree::Remove(Proxy& proxy) {
    tree.remove(proxy.leaf);
    proxy.leaf = nullptr;
}

// Bullet's own rebuild splits wherever the halves come out most even, often by height, which separates nothing.
void ProxyTree::Wear(int amount) {
    wear += amount;
    if (wear < tree.m_leaves * maxWearPerLeaf) return;
    wear = 0;
    leaves.clear();
    TakeApart(*tree.m_root);
    tree.m_root = &Join(leaves);
    tree.m_root->parent = nullptr;
}

void ProxyTree::TakeApart(btDbvtNode& node) {
    if (node.isleaf()) return leaves.push_back({node.volume.Center(), &node});
    spareForks.push_back(&node);
    for (btDbvtNode* child : node.childs) TakeApart(*child);
}

btDbvtNode& ProxyTree::Join(std::span<Leaf> group) {
    if (group.size() == 1) return *group.front().node;
    btVector3 low = group.front().center, high = low;
    for (const Leaf& leaf : group) {
        low.setMin(leaf.center);
        high.setMax(leaf.center);
    }
    const int widest = (high - low).maxAxis();
    const size_t half = group.size() / 2;
    std::ranges::nth_element(group, group.begin() + half, {},
                             [widest](const Leaf& leaf) { return leaf.center[widest]; });

    btDbvtNode& fork = *spareForks.back();
    spareForks.pop_back();
    fork.childs[0] = &Join(group.first(half));
    fork.childs[1] = &Join(group.subspan(half));
    for (btDbvtNode* child : fork.childs) child->parent = &fork;
    Merge(fork.childs[0]->volume, fork.childs[1]->volume, fork.volume);
    return fork;
}

}  // namespace engine::collision
