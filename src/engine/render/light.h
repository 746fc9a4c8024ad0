#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Spot and directional lights shine along their object's +z.
class Light : public Component {
public:
    enum class Kind { Point, Spot, Directional };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;       ///< At 1, a white light shows what is right before it in its own colour.
    float range = 10;          ///< Metres at which the light has faded to nothing.
    float spotAngle = 50;      ///< The full width of the cone.
    bool castShadows = false;  ///< Point lights never do.
    /// What a point or spot light shines on, and what casts shadows from any light.
    LayerMask cullingMask = LayerMask::All();

    static void Describe(Type<Light>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// The brightest directional light, which is the only one drawn; null without any.
    static const Light* Sun();

    bool Shines() const { return intensity > 0 && range > 0; }
    /// A box around all that a point or spot light can touch.
    Bounds Reach() const;
};

}  // namespace engine
