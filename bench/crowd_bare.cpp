/*
 * Times frames of a crowd made from Bullet and Detour alone, on the layout that Crowd gives.
 * Detour decides where the walkers are: in each frame the agents step first, then their positions
 * are copied into the trunks and bones and a sight ray is cast for each zombie, and Bullet steps
 * last. Nothing flows back from Bullet to Detour, so a prop in the way does not slow a walker.
 * Agents, goals and zombies share one index.
 */
#include <deque>
#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMeshBuilder.h>
#include <btBulletDynamicsCommon.h>

#include "bench/crowd.h"
#include "bench/running_game.h"
#include "engine/base/random.h"

namespace {

constexpr int bonesPerZombie = 11;
constexpr float trunkRadius = 0.28f, trunkHeight = 1.8f;
constexpr float physicsStep = 0.02f;
constexpr float sightRange = 15;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform At(Vec3 position) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

/// The crowd's bodies, in Bullet alone.
class BareBodies {
public:
    explicit BareBodies(const Crowd& crowd) : ground(btVector3(crowd.Width() / 2, 0.5, crowd.Width() / 2)) {
        // Bullet then refreshes the bounding boxes of active objects only, which spares the
        // resting props and pickups. Trunks and bones are moved by hand, so they must stay active
        // for their boxes to follow.
        world.setForceUpdateAllAabbs(false);
        AddBody(ground, 0, crowd.Center() - Vec3(0, 0.5f, 0));
        for (int i = 0; i < crowd.cells * Crowd::pickupsPerCell; ++i) AddBody(pickup, 1, crowd.Pickup(i));
        for (int i = 0; i < crowd.cells * Crowd::propsPerCell; ++i) {
            btRigidBody& body = AddBody(prop, 4, crowd.Prop(i));
            if (i % Crowd::propsPerTossed == 0) tossed.push_back(&body);
        }
        for (int i = 0; i < crowd.cells; ++i) AddTrunk(crowd.Zombie(i));
        for (int i = 0; i < crowd.cells * bonesPerZombie; ++i) AddBone(crowd.Zombie(i / bonesPerZombie));
    }

    void Toss() {
        for (btRigidBody* body : tossed) {
            // The step does not move a sleeping body, and setting a velocity does not wake it.
            body->activate();
            body->setLinearVelocity({0, Crowd::tossSpeed, 0});
        }
    }

    void MoveZombie(int zombie, Vec3 feet) {
        trunks[zombie].setWorldTransform(At(feet + Vec3(0, trunkHeight / 2, 0)));
        for (int i = 0; i < bonesPerZombie; ++i)
            bones[zombie * bonesPerZombie + i].setWorldTransform(At(feet + Vec3(i % 2 * 0.2f, 0.2f + i * 0.15f, 0)));
    }

    void Look(Vec3 eye) const {
        const btVector3 from = ToBullet(eye), to = ToBullet(eye - Vec3(sightRange, 0, 0));
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        world.rayTest(from, to, hit);
    }

    // A frame of 1/60 s is shorter than the step of 0.02 s. Bullet carries the remainder over, so
    // six frames, 0.1 s, make five steps and one of the six makes none.
    void Step() { world.stepSimulation(frameTime, 1, physicsStep); }

private:
    btRigidBody& AddBody(btCollisionShape& shape, btScalar mass, Vec3 position) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        // The world keeps this address. A deque leaves its elements in place when it grows at the
        // end, where a vector would move them.
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setWorldTransform(At(position));
        world.addRigidBody(&body);
        return body;
    }

    /// What the zombie walks in: it pushes props and pickups aside.
    void AddTrunk(Vec3 feet) {
        btRigidBody& body = trunks.emplace_back(0, nullptr, &trunk);
        // A kinematic body pushes dynamic ones without being pushed itself. The flag is set before
        // the world takes the body, because addRigidBody sorts bodies by it.
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setWorldTransform(At(feet + Vec3(0, trunkHeight / 2, 0)));
        world.addRigidBody(&body);
    }

    /// Bones pair with neither each other nor the ground.
    void AddBone(Vec3 position) {
        btCollisionObject& trigger = bones.emplace_back();
        trigger.setCollisionShape(&bone);
        trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger.setActivationState(DISABLE_DEACTIVATION);
        trigger.setWorldTransform(At(position));
        // A pair needs both sides to accept each other. The bone accepts only CharacterFilter,
        // while the bodies here are added under Bullet's default and static groups, so bones meet
        // no prop, pickup or trunk either.
        world.addCollisionObject(&trigger, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::CharacterFilter);
    }

    btBoxShape ground, prop{btVector3(0.3, 0.3, 0.3)}, pickup{btVector3(0.04, 0.03, 0.04)};
    btCapsuleShape bone{0.08, 0.3};
    // Bullet's capsule height leaves out the round ends: 1.8 - 2 * 0.28 = 1.24, and both ends make
    // it 1.8 again.
    btCapsuleShape trunk{trunkRadius, trunkHeight - 2 * trunkRadius};
    std::deque<btRigidBody> bodies;
    std::deque<btRigidBody> trunks;
    std::deque<btCollisionObject> bones;
    std::vector<btRigidBody*> tossed;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last so that it is destroyed first, while the bodies and the parts it points to
    // still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// The crowd's agents, in Detour alone, on a mesh of one square.
class BareAgents {
public:
    explicit BareAgents(const Crowd& layout) : layout(layout), goals(layout.cells) {
        constexpr float radius = 0.3f;
        BuildMesh();
        crowd.init(layout.cells, radius, &mesh);
        const dtCrowdAgentParams walker{
            .radius = radius,
            .height = 1.8f,
            .maxAcceleration = 12,
            .maxSpeed = 0.6f,
            .collisionQueryRange = radius * 12,
            .pathOptimizationRange = radius * 30,
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE,
        };
        // The crowd has room for exactly these agents and fills its slots from the first, so agent
        // i is zombie i and owns goals[i].
        for (int i = 0; i < layout.cells; ++i) {
            const Vec3 start = layout.Zombie(i);
            SendOn(crowd.addAgent(&start.x, &walker));
        }
    }

    Vec3 Position(int agent) {
        const float* position = crowd.getAgent(agent)->npos;
        return {position[0], position[1], position[2]};
    }

    void Step() {
        crowd.update(frameTime, nullptr);
        for (int i = 0; i < layout.cells; ++i) {
            if (Distance(Position(i), goals[i]) < 1) SendOn(i);
        }
    }

private:
    void BuildMesh() {
        constexpr unsigned short none = 0xffff;
        const auto side = static_cast<unsigned short>(layout.Width());
        const unsigned short corners[] = {0, 0, 0, 0, 0, side, side, 0, side, side, 0, 0};
        // Four corner indexes, then the neighbour across each edge. There are no neighbours, so
        // all four edges are borders.
        const unsigned short square[] = {0, 1, 2, 3, none, none, none, none};
        // Detour's default filter passes only polygons with some flag set; at 0 the square could
        // not be walked on.
        const unsigned short flags = 1;
        const unsigned char area = 0;
        const Vec3 min = layout.Center() - Vec3(side / 2.f, 0, side / 2.f);
        dtNavMeshCreateParams tile{.verts = corners,
                                   .vertCount = 4,
                                   .polys = square,
                                   .polyFlags = &flags,
                                   .polyAreas = &area,
                                   .polyCount = 1,
                                   .nvp = 4,
                                   .bmin = {min.x, 0, min.z},
                                   .bmax = {min.x + side, 1, min.z + side},
                                   .cs = 1,
                                   .ch = 1};
        unsigned char* data = nullptr;
        int size = 0;
        dtCreateNavMeshData(&tile, &data, &size);
        // The flag hands the data over to the mesh, which frees it.
        mesh.init(data, size, DT_TILE_FREE_DATA);
    }

    void SendOn(int agent) {
        goals[agent] = layout.Waypoint(RandomInt(0, layout.cells * Crowd::waypointsPerCell));
        // as_const picks the public getTile, as the other overload is private. The square is
        // polygon 0 of the only tile, so the tile's base reference names it.
        crowd.requestMoveTarget(agent, mesh.getPolyRefBase(std::as_const(mesh).getTile(0)), &goals[agent].x);
    }

    Crowd layout;
    std::vector<Vec3> goals;
    dtNavMesh mesh;
    dtCrowd crowd;
};

void CrowdBare(benchmark::State& state) {
    const Crowd crowd{static_cast<int>(state.range(0))};
    BareBodies bodies(crowd);
    BareAgents agents(crowd);
    const auto runFrame = [&] {
        agents.Step();
        for (int i = 0; i < crowd.cells; ++i) {
            bodies.MoveZombie(i, agents.Position(i));
            bodies.Look(agents.Position(i) + Vec3(0, 1.65f, 0));
        }
        bodies.Step();
    };
    // 5 s at 1/60 s a frame is 300 frames, run before the clock starts.
    for (int frame = 0; frame < RoundToInt(Crowd::settlingTime / frameTime); ++frame) runFrame();

    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
        if (frame++ % Crowd::framesPerToss == 0) bodies.Toss();
        runFrame();
    }
}

}  // namespace

BENCHMARK(CrowdBare)->Name("Crowd/Bare")->Apply(Crowd::Sizes);
