#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

/// The sky, the fog and the light that comes from everywhere.
struct Atmosphere {
    Color skyLight{0.2f, 0.2f, 0.2f};     ///< On surfaces that face up.
    Color groundLight{0.2f, 0.2f, 0.2f};  ///< On surfaces that face down.
    Color fogColor = colors::black;
    float fogDensity = 0;  ///< Fog hides two thirds of what is 1 / density metres away.
    Color horizonColor = colors::black;
    Color zenithColor = colors::black;
    float stars = 0;   ///< Their brightness.
    float clouds = 0;  ///< From 0 for none to 1 for overcast.
    float exposure = 1;
};

/// Gives the scene its atmosphere. Of several, the one enabled last holds.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(Type<Environment>& type);
    void OnEnable() override;
    void OnDisable() override;

    static const Atmosphere& Current();
};

}  // namespace engine
