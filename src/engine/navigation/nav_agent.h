#pragma once

#include <memory>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace engine {

namespace navmesh {
class Mover;
}

/// Walks its object over the navigation mesh, around other agents. Paths are found at once, so none is ever pending.
/// Off the mesh, or while disabled, it does nothing and reports no path. It gives its object a kinematic `Body` unless
/// there is one, since its colliders are no scenery.
class NavAgent : public Component {
public:
    float speed = 3.5f;          ///< Metres a second.
    float acceleration = 8;      ///< Metres a second squared.
    float angularSpeed = 240;    ///< Degrees a second.
    float stoppingDistance = 0;  ///< Metres short of the destination, along the path.
    float radius = 0.3f;         ///< Kept from other agents; walls are a matter for the `NavSurface`.
    float height = 1.8f;
    bool isStopped = false;  ///< Stands still but keeps its path.
    /// When off, the agent goes on by itself and the owner moves the object; see `SetNextPosition`.
    bool updatePosition = true;
    bool updateRotation = true;

    NavAgent();
    ~NavAgent() override;
    static void Describe(Type<NavAgent>& type);

    bool IsOnMesh();
    /// Heads for the point, or as near to it as it can get. False, changing nothing, if it is nowhere near the mesh.
    bool SetDestination(Vec3 point);
    void ResetPath();
    /// The way that `SetDestination` would take.
    NavPath FindPath(Vec3 point);
    /// Whether that way would reach the point itself; cheaper, for it leaves the way unstraightened.
    bool CanReach(Vec3 point);

    /// Along the path; 0 without one, and within a few centimetres of its end.
    float RemainingDistance();
    /// The next corner of the path; without one, where it stands.
    Vec3 SteeringTarget();
    Vec3 Velocity() const;

    /// Puts the agent and its object on the mesh near a point, and drops its path. Where there is no mesh it puts them
    /// at the point and returns false.
    bool Warp(Vec3 point);
    /// Where the agent is on the mesh.
    Vec3 NextPosition();
    /// Slides the agent, but not its object, towards a point. Returns how far the mesh let it go, which is where the
    /// owner should put the object.
    Vec3 SetNextPosition(Vec3 point);

private:
    friend class Navigation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Null off the mesh.
    navmesh::Mover* OnMesh();
    void PlaceAtObject();
    void LeaveMesh();
    void Steer(float duration);
    void MoveObject(float duration);

    std::unique_ptr<navmesh::Mover> mover;
    Vec3 objectPosition;  ///< As last seen; a difference means that the object was put somewhere.
    bool lookedForMesh = false;
};

}  // namespace engine
