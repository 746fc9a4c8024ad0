#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/ref.h"

namespace engine {

class NavAgent;
class NavSurface;
class TypeRegistry;

namespace navmesh {
class Ground;
}

/// Keeps the scene's navigation mesh in step with its scenery, and walks the agents over it.
class Navigation : public Service<Navigation> {
public:
    Navigation();
    ~Navigation();

    /// Once a frame, after the frame hooks.
    void Update();

    /// With every tile built that was waiting for it. Null in a scene without a `NavSurface`.
    navmesh::Ground* UpToDateGround();

private:
    friend class NavAgent;
    friend class NavSurface;

    void Open(NavSurface& asker);
    void Close(NavSurface& asker);

    Ref<NavSurface> surface;
    std::unique_ptr<navmesh::Ground> ground;
    std::vector<NavAgent*> agents;  ///< The live ones.
};

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine
