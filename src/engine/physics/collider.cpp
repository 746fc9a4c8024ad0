/*
 * Keeps each collider's proxy in the shared collision space in step with its scene object. Changes
 * to place, shape or trigger state only queue the collider, and `Sync` later compares shape, role
 * and pose with what the proxy holds. It then does the least that suffices: nothing, a move within
 * the space, or leaving and entering again. `Withdraw` has to run while the proxy still holds its
 * old role and bounds, because it reports the change under them.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/audience.h"
#include "engine/physics/listeners.h"
#include "engine/physics/mirror.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace engine {

using namespace collision;

namespace {

/// Scales and places within a body are worked out anew after each move, and differ by rounding.
constexpr float scaleTolerance = 1e-4f;
constexpr btScalar partTolerance = 1e-3;

bool SameScale(Vec3 a, Vec3 b) {
    // Relative to the size of the scale: at a length of 10 the two may differ by 0.001.
    return Distance(a, b) <= scaleTolerance * Length(a);
}

bool SamePlace(const btTransform& a, const btTransform& b) {
    btScalar difference = a.getOrigin().distance(b.getOrigin());
    // Origins differ in metres and basis rows by roughly the angle in radians, so one tolerance
    // covers both: 1 mm, or about 0.06 degrees.
    for (int i = 0; i < 3; ++i) btSetMax(difference, a.getBasis()[i].distance(b.getBasis()[i]));
    return difference < partTolerance;
}

btTransform ShapePose(const SceneObject& object, const Proxy& proxy, bool upright) {
    // The centre is applied after the rotation, so it turns with the object, whereas an upright
    // shape keeps its offset along the world axes.
    return ToBullet(object.Position(), upright ? Quat() : object.Rotation()) * Translation(proxy.shape.center);
}

}  // namespace

Collider::Collider() : proxy(new Proxy{.collider = *this}) {}

Collider::~Collider() {
    // Ignored proxies point at each other, so the others must drop this one before it is
    // destroyed.
    for (Proxy* other : proxy->ignored) std::erase(other->ignored, proxy.get());
}

void Collider::Describe(Type<Collider>& type) {
    type.CreateEarly();
    type.Field("trigger", &Collider::IsTrigger, &Collider::SetTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(trigger, isTrigger) != isTrigger) MarkChanged();
}

void Collider::Ignore(Collider& other, bool ignored) {
    if (&other != this) Mirror::Get().space.SetIgnored(*proxy, *other.proxy, ignored);
}

Ref<Body> Collider::AttachedBody() const {
    if (ownBody && ownBody->IsLive()) return ownBody;
    // A body that is not live is passed over in favour of one further up. The loop never starts
    // for a character, which therefore gets null.
    for (Ref<SceneObject> object = Object(); object && !IsCharacter(); object = object->Parent()) {
        const Ref<Body> body = object->Find<Body>();
        // Kept even if it is not live yet; the check at the top tests that on each call.
        if (object.Get() == &Object()) ownBody = body;
        if (body && body->IsLive()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() {
    const Placed placed = PlacedNow();
    return placed.shape ? FromBullet(placed.Bounds()) : Bounds{Position(), Position()};
}

bool Collider::Contains(Vec3 point) {
    const Placed placed = PlacedNow();
    // A sphere of radius zero stands for the point, and a point on the surface counts as
    // contained.
    const btSphereShape dot(0);
    return placed.shape && placed.shape->isConvex() && Overlap({&dot, Translation(ToBullet(point))}, placed);
}

/// Does not flush, so that an object can be turned, measured and turned back without its body knowing.
Placed Collider::PlacedNow() {
    RefreshShape(CurrentRole().carrier != nullptr);
    // Refreshing the shape may have taken the proxy out of the space. Queueing it lets the next
    // `Sync` put it back.
    if (!proxy->leaf) MarkChanged();
    return {proxy->shape.geometry.get(), ShapePose(Object(), *proxy, IsCharacter())};
}

void Collider::ShapeChanged() {
    shapeStale = true;
    MarkChanged();
}

const Proxy& Collider::SyncedProxy() {
    Mirror::Get().Flush();
    return *proxy;
}

void Collider::OnEnable() {
    MarkChanged();
}

void Collider::OnMoved() {
    MarkChanged();
}

void Collider::OnDisable() {
    Withdraw();
}

void Collider::MarkChanged() {
    // However often a collider changes before the next `Sync`, it is queued once.
    if (!IsLive() || queued) return;
    queued = true;
    Mirror::Get().Queue(*this);
}

void Collider::Sync() {
    // Cleared before the early returns, since a flag left set would keep `MarkChanged` from ever
    // queueing this collider again.
    queued = false;
    if (!IsLive()) return;
    const Role role = CurrentRole();
    RefreshShape(role.carrier != nullptr);
    if (!proxy->shape.geometry) return;

    Space& space = Mirror::Get().space;
    const btTransform pose = ShapePose(Object(), *proxy, IsCharacter());
    // Read only for a part of a body, since it lies apart from what every move reads.
    const btTransform inCarrier =
        role.carrier ? PoseOf(role.body->Object()).inverseTimes(pose) : btTransform::getIdentity();
    // A part that travels with its body keeps its place in the carrier, so it takes the cheaper
    // branch below. If it shifts within the body, it has to enter again.
    if (!proxy->leaf || role != proxy->role || (role.carrier && !SamePlace(inCarrier, proxy->inCarrier))) {
        // Before the new role is stored, so that the old body is marked and the old layer
        // announced.
        Withdraw();
        proxy->role = role;
        if (role.carrier) proxy->inCarrier = inCarrier;
        proxy->watched = IsHeardBy<TriggerListener>(*this);
        space.Enter(*proxy, pose);
        if (role.carrier) role.body->MarkChanged();
        AnnounceScenery();
    } else if (!(pose == proxy->placed.pose)) {
        // Announced on both sides of the move, because both the region left and the region reached
        // have changed.
        AnnounceScenery();
        space.Move(*proxy, pose);
        AnnounceScenery();
    }
}

void Collider::Withdraw() {
    if (!proxy->leaf) return;
    AnnounceScenery();
    if (proxy->role.carrier) proxy->role.body->MarkChanged();
    Mirror::Get().space.Leave(*proxy);
}

void Collider::RefreshShape(bool loose) {
    const Vec3 scale = Object().Scale();
    if (!shapeStale && loose == proxy->shapedLoose && SameScale(scale, proxy->scale)) return;
    // What stands in the space, such as a fixture, points at the old geometry, so the proxy leaves
    // before that is replaced.
    Withdraw();
    proxy->shape = MakeShape(scale, loose);
    proxy->scale = scale;
    proxy->shapedLoose = loose;
    shapeStale = false;
}

// A trigger on a body keeps the body but gets no carrier. It is therefore not given a loose shape,
// and its place within the body is not compared.
Role Collider::CurrentRole() const {
    Body* body = AttachedBody().Get();
    return {.layer = Object().GetLayer(),
            .partnerLayers = Physics::Get().PartnersOf(Object().GetLayer()),
            .trigger = trigger,
            .scenery = !body && !IsCharacter(),
            .body = body,
            .carrier = body && !trigger ? body->rigid.get() : nullptr};
}

// The scenery part of the current role, without reading the layers: every queued collider is asked each frame.
bool Collider::ConcernsScenery() const {
    return proxy->role.scenery || (!IsCharacter() && !AttachedBody());
}

void Collider::AnnounceScenery() {
    // A trigger without a body also has the scenery role, but it blocks nothing and is not
    // announced.
    if (proxy->role.scenery && !proxy->role.trigger)
        Physics::Get().onSceneryChanged(FromBullet(proxy->bounds), proxy->role.layer);
}

}  // namespace engine
