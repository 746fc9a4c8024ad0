#pragma once

namespace engine {

/// Settings that take effect with the next frame drawn.
struct Quality {
    int antialiasing = 0;       ///< Samples a pixel: 0, 2, 4 or 8.
    int textureLimit = 0;       ///< How many times the textures of the world are halved: 0 to 3.
    int shadowResolution = 2;   ///< From 0, the lowest, to 3.
    float shadowDistance = 30;  ///< Metres from the camera; 0 turns shadows off.
    bool verticalSync = true;
};

}  // namespace engine
