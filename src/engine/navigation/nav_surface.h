#pragma once

#include "engine/navigation/walker_size.h"
#include "engine/scene/component.h"

namespace engine {

/// Asks for a navigation mesh over all of the scene's scenery, wherever its own object stands. The mesh follows
/// scenery that comes, goes or moves within a few frames.
class NavSurface : public Component {
public:
    WalkerSize walker;
    LayerMask layers = LayerMask::Of({});  ///< Of the scenery that counts, as floor or as obstacle.

    static void Describe(Type<NavSurface>& type);

private:
    void Validate();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
