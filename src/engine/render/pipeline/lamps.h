#pragma once

#include <vector>

#include "engine/render/pipeline/shadows.h"

namespace engine {

/// The point and spot lights in one camera's view, and which of them reach what.
class Lamps {
public:
    void Gather(const Viewpoint& view, const Shadows& shadows);
    LampSet Reaching(const DrawItem& item) const;
    /// Gives the program as many of `set` as a shader takes, those with shadows first, then the nearest to the camera.
    void Apply(gpu::Program& program, LampSet set) const;

private:
    struct Lamp {
        Vec3 position;
        float range;
        Bounds reach;
        LayerMask layers;
        bool hasShadow;
        float remoteness;
        std::array<Vec4, 3> uniforms;  ///< As lighting.glsl reads them.
    };

    std::vector<Lamp> lamps;
};

}  // namespace engine
