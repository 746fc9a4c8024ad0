#pragma once

#include "engine/navigation/ground.h"

namespace engine::navmesh {

struct Pace {
    float radius;
    float height;
    float speed;
    float acceleration;
    float stoppingDistance;
};

/// One member of the crowd, while it lives. Its ways are found at once and not by the crowd's queue, which would keep
/// a chaser that asks every frame waiting for ever.
class Mover {
public:
    /// Nothing when the crowd is full.
    static std::unique_ptr<Mover> Join(Ground& ground, const Spot& spot);
    Mover(Ground& ground, int index);
    ~Mover();

    /// Whether the ground that it stood on is still there. If its way has changed, it finds a new one.
    bool FollowMeshChanges();
    void Place(const Spot& spot);
    /// Moves towards a point as far as the mesh allows.
    void SlideTo(Vec3 point);
    /// False, changing nothing, when the point is nowhere near the mesh.
    bool Seek(Vec3 point);
    void DropGoal();

    /// Before and after the crowd's update.
    void Steer(const Pace& pace, float deltaTime);
    void Survey();

    Spot Here() const;
    Vec3 Velocity() const;
    float Remaining() const { return remaining; }
    Vec3 NextCorner() const { return nextCorner; }

private:
    void Replan();
    void Follow(std::span<const dtPolyRef> polygons, Vec3 end);
    bool MustPushThrough(float wantedSpeed, float deltaTime);
    std::span<const dtPolyRef> Corridor() const;

    Ground& ground;
    const int index;
    dtCrowdAgent& agent;
    std::optional<Vec3> goal;
    bool reachesGoal = false;
    unsigned meshRevision;
    float remaining = 0;
    float remainingBefore = 0;
    Vec3 nextCorner;
    float heldUpTime = 0;
    float pushDistance = 0;
};

}  // namespace engine::navmesh
