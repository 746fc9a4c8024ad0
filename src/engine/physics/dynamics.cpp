#include "engine/physics/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/proxy.h"

namespace engine::collision {
namespace {

/// Overlaps deeper than this are undone without giving speed, so that nothing is shot out of a wall.
constexpr btScalar gentlePushDepth = 0.01;
constexpr btScalar overlapCorrection = 0.4;
/// How deep resting contacts settle. Were they to settle exactly touching, a rounding gap would make Bullet drop the
/// pair of a compound's part and what it rests on, and the body would fall for a step and land again.
constexpr btScalar restingOverlap = 0.0005;

/// Every loose body is a compound, so every pair of colliders passes through here, after any pair with a whole
/// compound.
bool PartsCollide(const btCollisionShape* a, const btCollisionShape* b) {
    if (a->isCompound() || b->isCompound()) return true;
    return Collide(*static_cast<const Proxy*>(a->getUserPointer()), *static_cast<const Proxy*>(b->getUserPointer()));
}

}  // namespace

Dynamics::Dynamics() {
    gCompoundChildShapePairCallback = PartsCollide;
    world.setForceUpdateAllAabbs(false);
    // Bullet's tree is shaped by memory addresses. Sorting its pairs and culling all of them each step hides that.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    broadphase.m_cupdates = 100;
    btContactSolverInfo& tuning = world.getSolverInfo();
    tuning.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    tuning.m_splitImpulsePenetrationThreshold = -gentlePushDepth;
    tuning.m_erp2 = overlapCorrection;
    tuning.m_linearSlop = restingOverlap;
}

void Dynamics::AddFixture(Proxy& proxy) {
    proxy.fixture = std::make_unique<btCollisionObject>();
    proxy.fixture->setCollisionShape(proxy.shape.geometry.get());
    proxy.fixture->setWorldTransform(proxy.placed.pose);
    proxy.fixture->setFriction(friction);
    proxy.fixture->forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(proxy.fixture.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

void Dynamics::MoveFixture(Proxy& proxy) {
    proxy.fixture->setWorldTransform(proxy.placed.pose);
    world.updateSingleAabb(proxy.fixture.get());
}

void Dynamics::RemoveFixture(Proxy& proxy) {
    world.removeCollisionObject(proxy.fixture.get());
    proxy.fixture.reset();
}

void Dynamics::ForgetContacts(btCollisionObject& object) {
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::Step(btScalar duration) {
    world.stepSimulation(duration, 0);
}

Proxy& Dynamics::PartOf(const btCollisionObject& object, int index) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        shape = compound.getChildShape(btClamped(index, 0, compound.getNumChildShapes() - 1));
    }
    return *static_cast<Proxy*>(shape->getUserPointer());
}

}  // namespace engine::collision
