/*
 * Takes the surface height from the top of the collider's world bounds, or from the component's
 * own position without one.
 */
#include "engine/physics/water_body.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace engine {

void WaterBody::Describe(Type<WaterBody>& type) {
    type.Field("density", &WaterBody::density);
}

float WaterBody::Level() const {
    const Ref<Collider> volume = Find<Collider>();
    return volume ? volume->WorldBounds().max.y : Position().y;
}

}  // namespace engine
