#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/geometry.h"

namespace engine::collision {

struct Proxy;

inline constexpr btScalar friction = 0.78;  ///< Bullet multiplies those of both sides.

/// Bullet's world. It holds only loose bodies and the solid colliders they can hit; triggers never enter it.
class Dynamics {
public:
    Dynamics();

    /// A fixture is a solid collider that the simulation does not move.
    void AddFixture(Proxy& proxy);
    void MoveFixture(Proxy& proxy);
    void RemoveFixture(Proxy& proxy);
    /// Drops an object's contacts, so that they are found anew under changed rules.
    void ForgetContacts(btCollisionObject& object);
    void Step(btScalar duration);

    /// Visits two colliders and a point of contact, with its normal out of the second. A pair may come more than once.
    template <class Visit>
    void ForEachContact(Visit visit) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() == 0) continue;
            const btManifoldPoint& point = manifold.getContactPoint(0);
            visit(PartOf(*manifold.getBody0(), point.m_index0), PartOf(*manifold.getBody1(), point.m_index1),
                  Touch{point.m_positionWorldOnB, point.m_normalWorldOnB, point.m_distance1});
        }
    }

    btDiscreteDynamicsWorld& World() { return world; }
    /// What hinges hang from.
    btRigidBody& Ground() { return ground; }

private:
    static Proxy& PartOf(const btCollisionObject& object, int index);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btRigidBody ground{0, nullptr, nullptr};
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine::collision
