/*
 * Keeps 24 random objects in a scene and does random things to them for 3000 frames, looking for
 * crashes and for poses that are no longer finite. Make builds an object with some shape,
 * character or agent and perhaps a body and joint, often under another object. Disturb then
 * destroys, moves, reparents or switches parts of it, and the frame that follows has to cope. The
 * array of Refs is the shared state: a slot whose object is gone reads as empty and is filled
 * again.
 */
#include "engine/base/random.h"
#include "engine/model/mesh.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/casts.h"
#include "engine/physics/character_capsule.h"
#include "engine/physics/hinge.h"
#include "engine/physics/listeners.h"
#include "engine/physics/ragdoll_joint.h"
#include "support/physics_test.h"

using namespace engine;

namespace {

// Overrides nothing. It is there so that events have a listener to be delivered to, which may
// vanish like any other component.
struct Hearer : Component, TriggerListener, ContactListener {};

/// Anything may be done to anything at any time. Under the sanitisers this finds whatever is left dangling.
class UpheavalTest : public PhysicsTest {
protected:
    static bool Coin() { return RandomInt(0, 2) == 1; }
    static Vec3 Somewhere() { return RandomInUnitSphere() * 2.f + Vec3(0, 2, 0); }

    // May return an empty Ref, as slots are empty at first and after a destruction, so callers
    // check it. The upper bound of RandomInt is exclusive, which makes size() right here.
    Ref<SceneObject> Any() const { return objects[RandomInt(0, int(objects.size()))]; }

    SceneObject& Make() const {
        SceneObject& object = CreateObject("Thing", Coin() ? Any() : nullptr);
        object.SetPosition(Somewhere());
        object.Add<Hearer>();
        switch (RandomInt(0, 5)) {
            case 0: object.Add<BoxShape>(); break;
            case 1: object.Add<CapsuleShape>(); break;
            case 2: object.Add<MeshShape>().mesh = Load<Mesh>("box"); break;
            case 3: object.Add<CharacterCapsule>(); return object;
            default: object.Add<NavAgent>(); return object;
        }
        // Asked before the object may get a body of its own, so the answer can only concern the
        // objects above it.
        const bool underBody = bool(object.FindInParents<Body>());
        if (Coin()) object.Add<Body>();
        // Joints need a body, and an object made under an inactive parent gets none either.
        if (!object.Find<Body>() || !object.IsActive()) return object;
        // A body under another body is joined to it; one without may hang on a hinge instead.
        if (underBody) object.Add<RagdollJoint>();
        if (!underBody && Coin()) object.Add<Hinge>().anchor = axis::right;
        return object;
    }

    void Disturb(SceneObject& object) const {
        const Ref<SceneObject> other = Any();
        const Ref<Collider> collider = object.Find<Collider>();
        const Ref<Body> body = object.Find<Body>();
        // The draw covers whatever the object carries, its Hearer and joints included.
        const auto parts = object.Components();
        Component* part = parts.empty() ? nullptr : parts[RandomInt(0, int(parts.size()))].get();
        switch (RandomInt(0, 13)) {
            case 0: return object.Destroy();
            case 1: return object.SetActive(Coin());
            case 2: return object.SetPosition(Somewhere());
            case 3: return object.SetEulerAngles(RandomInUnitSphere() * 180.f);
            // The x scale is -1, 0 or 1, so shapes get mirrored and even flattened to nothing.
            case 4: return object.SetLocalScale(Vec3(RandomInt(-1, 2), 1, RandomFloat(0.5f, 1)));
            case 5: return object.SetLayer({RandomInt(0, 5)});
            // Refusing a parent from within the object itself keeps the hierarchy free of cycles.
            case 6: return object.SetParent(other && !other->IsWithin(object) ? other : nullptr);
            case 7: return part ? part->SetEnabled(Coin()) : void();
            case 8: return part ? part->DestroyComponent() : void();
            case 9: return body ? body->SetKinematic(Coin()) : void();
            case 10: return collider ? collider->SetTrigger(Coin()) : void();
            case 11:
                // The other object may be this very one, so a collider can be asked to ignore
                // itself.
                return collider && other && other->Find<Collider>() ? collider->Ignore(*other->Find<Collider>())
                                                                    : void();
            default:
                if (const auto capsule = object.Find<CharacterCapsule>()) capsule->Move(RandomInUnitSphere());
                if (const auto agent = object.Find<NavAgent>()) agent->SetDestination(Somewhere());
                CastSphere({Somewhere(), axis::down}, 0.2f, 5);
        }
    }

    std::array<Ref<SceneObject>, 24> objects;
};

TEST_F(UpheavalTest, NothingDanglesAndEveryPoseStaysFinite) {
    CreateObject("Navigation").Add<NavSurface>();
    for (int frame = 0; frame < 3000; ++frame) {
        for (Ref<SceneObject>& object : objects) {
            if (!object) object = Make();
            // One object in six is disturbed, about four per frame and 12000 over the run.
            if (RandomInt(0, 6) == 0) Disturb(*object);
            // One sum is enough, since a NaN or infinity in any term spreads to the result. The
            // pose is read even if Disturb has just destroyed the object, so Destroy must leave it
            // usable until the frame runs.
            ASSERT_TRUE(std::isfinite(Length(object->Position()) + object->Rotation().w)) << frame;
        }
        RunFrames();
    }
}

}  // namespace
