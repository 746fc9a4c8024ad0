/*
 * Runs physics steps over the mirror and the meetings, under gravity and layer rules read once at
 * construction. Step simulates, shows the objects at the end of the step, flushes the queued
 * changes, gathers the pairs and only then lets listeners run. BeginStep returns objects from the
 * in-between poses that Interpolate leaves.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_capsule.h"
#include "engine/physics/hinge.h"
#include "engine/physics/meetings.h"
#include "engine/physics/mirror.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/shapes.h"
#include "engine/physics/water_body.h"
#include "engine/scene/type_registry.h"

namespace engine {
namespace {

/// Layers meet unless a rule says otherwise, in either direction.
struct Exemption {
    Layer layer;
    LayerMask passesThrough;

    static void Describe(Type<Exemption>& type) {
        type.Field("layer", &Exemption::layer);
        type.Field("passesThrough", &Exemption::passesThrough);
    }
};

struct Rules {
    Vec3 gravity{0, -9.81f, 0};
    std::vector<Exemption> matrix;

    static void Describe(Type<Rules>& type) {
        type.Field("gravity", &Rules::gravity);
        type.Field("matrix", &Rules::matrix);
    }

    LayerMask PartnersOf(Layer layer) const {
        LayerMask passed;
        for (const Exemption& rule : matrix) {
            // A rule counts for both of its sides: if layer 2 passes through 5, the first test
            // drops 5 from the row of 2 and the second drops 2 from the row of 5. The rows have to
            // agree because collision::Interact reads that of one collider only.
            if (rule.layer == layer) passed = passed | rule.passesThrough;
            if (rule.passesThrough.Has(layer)) passed = passed | LayerMask::Of(rule.layer);
        }
        return ~passed;
    }
};

}  // namespace

struct Physics::Parts {
    collision::Mirror mirror;
    collision::Meetings meetings;
};

Physics::Physics() : parts(std::make_unique<Parts>()) {
    Rules rules;
    Assets::Get().ReadInto("data/physics.json", rules);
    gravity = rules.gravity;
    parts->mirror.space.gravity = collision::ToBullet(gravity);
    for (int index = 0; index < layerCount; ++index) partners[index] = rules.PartnersOf({index});
}

Physics::~Physics() = default;

void Physics::BeginStep() {
    parts->mirror.Show(1);
}

void Physics::Step() {
    parts->mirror.Simulate(physicsStep);
    parts->mirror.Show(1);
    parts->meetings.Gather(parts->mirror.Flush());
    parts->meetings.Announce();
}

void Physics::Interpolate(float fraction) {
    parts->mirror.Show(fraction);
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxShape, SphereShape, CapsuleShape, MeshShape, TerrainShape, CharacterCapsule, Body, Hinge, RagdollJoint,
              WaterBody>();
}

}  // namespace engine
