/*
 * Owns the scene's Ground, built on first need, and runs its agents each frame. Scenery changes
 * reach the mesh through a subscription made along with the Ground, and Close undoes both.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/ground.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/physics/scenery.h"
#include "engine/scene/type_registry.h"

namespace engine {

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::Update() {
    if (!ground && (agents.empty() || !UpToDateGround())) return;
    AnnounceSceneryChanges();
    ground->mesh.RebuildSome();

    const float duration = FrameTime();
    if (duration <= 0 || agents.empty()) return;
    // All agents set their limits before the one crowd update, and read their results only after
    // it.
    for (NavAgent* agent : agents) agent->Steer(duration);
    ground->crowd.update(duration, nullptr);
    for (NavAgent* agent : agents) agent->MoveObject(duration);
}

navmesh::Ground* Navigation::UpToDateGround() {
    if (!surface) return nullptr;
    if (!ground) {
        ground = std::make_unique<navmesh::Ground>(surface->walker, surface->layers);
        Physics::Get().onSceneryChanged.Subscribe(
            *surface, [this](const Bounds& region, Layer layer) { ground->mesh.Invalidate(region, layer); });
        // Comes after subscribing, so that the scenery already there reaches the new mesh.
        AnnounceAllScenery();
    }
    AnnounceSceneryChanges();
    ground->mesh.RebuildAll();
    return ground.get();
}

void Navigation::Open(NavSurface& asker) {
    if (surface) throw ContentError("a scene has only one NavSurface");
    surface = asker;
}

void Navigation::Close(NavSurface& asker) {
    // A surface that was never opened must not close another's mesh.
    if (surface.Get() != &asker) return;
    Physics::Get().onSceneryChanged.Unsubscribe(asker);
    // Movers give up their crowd slots on destruction, so they have to go before the ground does.
    for (NavAgent* agent : agents) agent->LeaveMesh();
    ground.reset();
    surface = nullptr;
}

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavSurface, NavAgent>();
}

}  // namespace engine
