#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Marks the trigger on its object as still water, whose surface is the trigger's top. What floats applies its own
/// buoyancy.
class WaterBody : public Component {
public:
    float density = 1;  ///< In the unit of the floating objects' densities.

    static void Describe(Type<WaterBody>& type);

    /// The height of the surface, which is level: its normal is straight up everywhere.
    float Level() const;
};

}  // namespace engine
