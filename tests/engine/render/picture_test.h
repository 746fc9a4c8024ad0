#pragma once

#include "engine/render/renderer.h"
#include "support/engine_test.h"

/// Draws in a real window and measures what comes out. Places in a picture are fractions from its top left.
class PictureTest : public EngineTest {
protected:
    PictureTest() : EngineTest({.openWindow = true, .size = engine::Resolution{320, 180}}) {}

    /// Runs a frame and returns its picture.
    engine::Bitmap Shoot() {
        RunFrames();
        return *engine::Renderer::Get().Capture();
    }

    static engine::Color ColorAt(const engine::Bitmap& picture, float x, float y) {
        return picture.At(static_cast<int>(x * picture.width), static_cast<int>(y * picture.height));
    }

    static float BrightnessAt(const engine::Bitmap& picture, float x, float y) {
        const engine::Color color = ColorAt(picture, x, y);
        return (color.r + color.g + color.b) / 3;
    }

    /// The channels that are bright there, such as "rg" for yellow and "" for black.
    static std::string HueAt(const engine::Bitmap& picture, float x, float y) {
        const engine::Color color = ColorAt(picture, x, y);
        return std::string(color.r > 0.5f, 'r').append(color.g > 0.5f, 'g').append(color.b > 0.5f, 'b');
    }

    /// How many pixels differ visibly.
    static int Difference(const engine::Bitmap& a, const engine::Bitmap& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); i += 4) {
            const auto differs = [&](size_t channel) {
                return std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > 4;
            };
            count += differs(0) || differs(1) || differs(2);
        }
        return count;
    }
};
