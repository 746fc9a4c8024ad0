#pragma once

#include <array>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/service.h"
#include "engine/scene/layers.h"
#include "engine/scene/signal.h"

namespace engine {

class TypeRegistry;

/// Runs the simulation by the rules in "data/physics.json".
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// Puts bodies' objects where the bodies really are, for the physics-step hooks that follow.
    void BeginStep();
    /// Simulates one step and tells the listeners.
    void Step();
    /// Puts bodies' objects `fraction` of the way through the last step, so that they move smoothly at any frame rate.
    void Interpolate(float fraction);

    Vec3 Gravity() const { return gravity; }
    /// The layers whose colliders stop, or set off, those of a layer.
    LayerMask PartnersOf(Layer layer) const { return partners[layer.index]; }

    /// A piece of scenery has come to, or left, a region. Listeners must not use physics.
    Signal<const Bounds&, Layer> onSceneryChanged;

private:
    struct Parts;

    Vec3 gravity;
    std::array<LayerMask, layerCount> partners;
    std::unique_ptr<Parts> parts;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
