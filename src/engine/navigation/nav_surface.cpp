/*
 * Describes the walker's size and the surface component to the type system, and opens or closes
 * the scene's navigation as the component is enabled or disabled. The mesh itself is left to
 * Navigation.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/type.h"

namespace engine {

void WalkerSize::Describe(Type<WalkerSize>& type) {
    type.Field("radius", &WalkerSize::radius);
    type.Field("height", &WalkerSize::height);
    type.Field("stepHeight", &WalkerSize::stepHeight);
    type.Field("maxSlope", &WalkerSize::maxSlope);
}

void NavSurface::Describe(Type<NavSurface>& type) {
    type.CreateEarly();
    type.Field("walker", &NavSurface::walker);
    type.Field("layers", &NavSurface::layers);
    type.AfterRead(&NavSurface::Validate);
}

void NavSurface::Validate() {
    constexpr float largest = 10;
    // Both ends of the range are allowed, so a size of exactly 0 or 10 passes.
    for (const float length : {walker.radius, walker.height, walker.stepHeight}) {
        if (length < 0 || length > largest) throw ContentError("the walker's sizes must lie between 0 and 10 metres");
    }
}

void NavSurface::OnEnable() {
    Navigation::Get().Open(*this);
}
void NavSurface::OnDisable() {
    Navigation::Get().Close(*this);
}

}  // namespace engine
