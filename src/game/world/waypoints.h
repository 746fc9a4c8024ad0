#pragma once

#include "game/prelude.h"

/// A place that one zombie at a time walks to.
class Waypoint : public Component {
public:
    bool isOccupied = false;
    Ref<SceneObject> occupiedBy;

    static void Describe(Type<Waypoint>& type);

    /// Nobody frees it.
    void SetOccupant(Ref<SceneObject> zombie);
};

/// Makes a waypoint of each of its object's children.
class WaypointGroup : public Component {
public:
    std::vector<Ref<Waypoint>> Waypoints;

    static void Describe(Type<WaypointGroup>& type);

private:
    void OnCreate() override { Gather(); }
    void OnFrame() override;
    void Gather();
};

/// A place where zombies feed.
class HungerPoint : public Component {
public:
    Vec2 hungerPoints{60, 120};  ///< Seconds until the eater is hungry again.
    Vec2 healthRecover{20, 40};  ///< Whole numbers, the second excluded.

    static void Describe(Type<HungerPoint>& type);

    /// One of each, drawn at random.
    std::pair<float, int> GetHungerPoints() const;
};
