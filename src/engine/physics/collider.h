#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

namespace collision {
class Mirror;
struct Placed;
struct Proxy;
struct Role;
struct Shape;
}  // namespace collision

/// Gives an object a form that casts hit and bodies and characters stop at. It may be moved, scaled, switched and put
/// on another layer or parent at any time. It belongs to the nearest `Body` on or above its object, if there is one.
class Collider : public Component {
public:
    ~Collider() override;
    static void Describe(Type<Collider>& type);

    /// A trigger stops nothing; it tells `TriggerListener`s who is inside.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    /// Makes two colliders pass through each other unnoticed, until undone. Casts still hit both.
    void Ignore(Collider& other, bool ignored = true);

    Ref<Body> AttachedBody() const;
    Bounds WorldBounds();
    /// A mesh that is not convex, or a terrain, is a surface and contains nothing.
    bool Contains(Vec3 point);

protected:
    Collider();

    /// To be called when a dimension changes.
    void ShapeChanged();
    /// Its place in the space, with everything there brought up to date.
    const collision::Proxy& SyncedProxy();

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class collision::Mirror;

    /// `loose` asks for a form that the simulation can move, which must be convex.
    virtual collision::Shape MakeShape(Vec3 scale, bool loose) const = 0;
    /// A character stays upright, belongs to no body and is not scenery.
    virtual bool IsCharacter() const { return false; }

    void MarkChanged();
    void Sync();
    void Withdraw();
    void RefreshShape(bool loose);
    collision::Role CurrentRole() const;
    /// Whether it is scenery, or was when it last entered the space.
    bool ConcernsScenery() const;
    collision::Placed PlacedNow();
    void AnnounceScenery();

    // First, to lie beside the component's own flags.
    bool trigger = false;
    bool queued = false;
    bool shapeStale = true;
    std::unique_ptr<collision::Proxy> proxy;
    mutable Ref<Body> ownBody;  ///< On its own object. Kept because every move of every bone asks.
};

}  // namespace engine
