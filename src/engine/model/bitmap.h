#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/files.h"
#include "engine/base/maths.h"

namespace engine {

/// A picture in memory: rows from the top, four bytes (RGBA) a pixel.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = colors::clear);

    /// Reads a PNG. Throws ContentError.
    static Bitmap Read(const Path& file);
    /// Checks that a PNG is whole and returns its width and height, at a fraction of the cost of Read.
    /// Throws ContentError.
    static glm::ivec2 Verify(const Path& file);
    Result<> Write(const Path& file) const;

    Color At(int x, int y) const;
    /// Half as wide and high, and at least one pixel.
    Bitmap Halved() const;
    /// The same into `half`, keeping the room it already has.
    void HalveInto(Bitmap& half) const;

    std::uint8_t* Pixel(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &pixels[Offset(x, y)]; }

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// A colour channel from 0 to 1 as a byte.
constexpr std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): adding a half rounds well here, where nothing is below 0.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace engine
