/*
 * Keeps the places that zombies use: a group collects its children as waypoints, a waypoint holds
 * its occupant, and a feeding place draws random amounts.
 */
#include "game/world/waypoints.h"

#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/core/tools.h"

void Waypoint::Describe(Type<Waypoint>& type) {
    type.State("isOccupied", &Waypoint::isOccupied);
    type.State("occupiedBy", &Waypoint::occupiedBy);
}

void Waypoint::SetOccupant(Ref<SceneObject> zombie) {
    occupiedBy = zombie;
    isOccupied = static_cast<bool>(zombie);
}

void WaypointGroup::Describe(Type<WaypointGroup>& type) {
    type.State("Waypoints", &WaypointGroup::Waypoints);
}

void WaypointGroup::OnFrame() {
    // The list is rebuilt only when the number of children changes.
    if (Object().ChildCount() != std::ssize(Waypoints)) Gather();
}

void WaypointGroup::Gather() {
    Waypoints.clear();
    for (SceneObject* child : Object().Children()) {
        // A child that already has a waypoint keeps it, state and all.
        const Ref<Waypoint> authored = child->Find<Waypoint>();
        Waypoints.push_back(authored ? authored : child->Add<Waypoint>());
    }
}

void HungerPoint::Describe(Type<HungerPoint>& type) {
    type.Field("hungerPoints", &HungerPoint::hungerPoints);
    type.Field("healthRecover", &HungerPoint::healthRecover);
}

std::pair<float, int> HungerPoint::GetHungerPoints() const {
    // With the default 20 and 40 the health is 20 to 39.
    return {Tools::Random(hungerPoints), RandomInt(RoundToInt(healthRecover.x), RoundToInt(healthRecover.y))};
}
