/*
 * Answers ray, line, sphere and box queries from the mirror's trees of colliders. Each search
 * flushes the mirror first, then goes through the solids and, if asked, the triggers. Casts share
 * one routine that keeps the nearest touch and differ in the test they give it; overlaps share
 * another that gathers what a shape touches and sorts it.
 */
#include "engine/physics/casts.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/mirror.h"

namespace engine {

using namespace collision;

namespace {

/// Metres; keeps the sums finite for a cast without an end.
constexpr float longestCast = 100'000;

template <class Search>
void SearchTrees(Triggers triggers, Search search) {
    const Space& space = Mirror::Get().Flush();
    search(space.solids);
    if (triggers == Triggers::Hit) search(space.triggers);
}

/// `test` is given an origin, a direction, a length and a shape, and returns where it first touches.
template <class Test>
std::optional<Hit> Cast(const Ray& ray, float radius, float maxLength, LayerMask layers, Triggers triggers, Test test) {
    // Written as negations so that NaN is turned away too. A direction of zero could not be
    // normalized.
    if (!(maxLength > 0) || !(LengthSquared(ray.direction) > 0)) return std::nullopt;
    const btVector3 origin = ToBullet(ray.origin), direction = ToBullet(ray.direction).normalized();
    btScalar length = std::min(maxLength, longestCast);
    std::optional<Hit> nearest;
    SearchTrees(triggers, [&](const ProxyTree& tree) {
        tree.Along(origin, direction, length, radius, [&](const Proxy& proxy) {
            if (!layers.Has(proxy.role.layer)) return;
            if (const auto touch = test(origin, direction, length, proxy.placed)) {
                // Shortens the reach for whatever is tested next, in the triggers' tree as well. A
                // test must not return a touch beyond the length it is given, since a new touch
                // replaces the nearest without being compared.
                length = touch->distance;
                nearest = Hit{&proxy.collider, FromBullet(touch->point), FromBullet(touch->normal), float(length)};
            }
        });
    });
    return nearest;
}

Colliders Overlapping(const btConvexShape& shape, Vec3 center, LayerMask layers, Triggers triggers) {
    const Placed probe{&shape, Translation(ToBullet(center))};
    // Draws on the mirror's query memory, and the result below takes over the same allocator.
    std::pmr::vector<const Proxy*> found(&Mirror::Get().queryMemory);
    SearchTrees(triggers, [&](const ProxyTree& tree) {
        tree.Within(probe.Bounds(), [&](const Proxy& proxy) {
            if (layers.Has(proxy.role.layer) && Overlap(probe, proxy.placed)) found.push_back(&proxy);
        });
    });
    // Unsorted, the solids would all come before the triggers.
    std::ranges::sort(found, {}, &Proxy::id);
    Colliders colliders(found.get_allocator());
    for (const Proxy* proxy : found) colliders.push_back(&proxy->collider);
    return colliders;
}

}  // namespace

std::optional<Hit> CastRay(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return Cast(ray, 0, length, layers, triggers, Pierce);
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // Two equal points give a length of 0, which Cast answers with no hit.
    return CastRay({from, Normalized(to - from)}, Distance(from, to), layers, triggers);
}

std::optional<Hit> CastSphere(const Ray& ray, float radius, float length, LayerMask layers, Triggers triggers) {
    const btSphereShape shape(std::abs(radius));
    const auto test = [&](const btVector3& origin, const btVector3& direction, btScalar reach, const Placed& whole) {
        const Placed sphere{&shape, Translation(origin)};
        std::optional<Touch> first;
        ForEachPiece(whole, Swept(sphere.Bounds(), direction * reach), [&](const Placed& piece) {
            // After a first touch, the other pieces are swept only as far as that, so the nearest
            // one remains.
            const auto touch = Sweep(sphere, direction, first ? first->distance : reach, 0, piece);
            // A piece already touched at the start is passed over by itself; the collider's other
            // pieces can still stop the sphere.
            if (touch && touch->distance > touchDistance) first = touch;
        });
        return first;
    };
    return Cast(ray, std::abs(radius), length, layers, triggers, test);
}

Colliders OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // The shape lives only as long as this call, which is enough because the result holds nothing
    // but collider pointers.
    return Overlapping(btSphereShape(std::abs(radius)), center, layers, triggers);
}

Colliders OverlapBox(const Bounds& box, LayerMask layers, Triggers triggers) {
    // Bullet takes half extents: a size of 2, 1, 4 becomes 1, 0.5, 2. The absolute value allows
    // for bounds whose corners are swapped.
    btBoxShape shape(ToBullet(glm::abs(box.Size())) / 2);
    // Bullet gives a new box a collision margin, and this query is to be made without one.
    shape.setMargin(0);
    return Overlapping(shape, box.Center(), layers, triggers);
}

}  // namespace engine
