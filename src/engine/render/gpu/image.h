#pragma once

#include <cstdint>
#include <span>

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

namespace engine::gpu {

enum class Format {
    Bytes,       ///< RGBA, eight bits each.
    Pairs,       ///< Red and green, eight bits each: enough for the directions of a normal map.
    HalfFloats,  ///< RGBA, for light that has not been tone mapped yet.
    Depth,
};

/// A texture on the graphics card. Row 0 is the top row, also in images that are drawn into.
class Image {
public:
    /// An image to fill with Upload, level by level: the picture, then copies of half the size down to one pixel.
    /// `format` is Bytes or Pairs.
    static Image ForPixels(int width, int height, Format format = Format::Bytes);
    /// An image to draw into; `samples` above 1 asks for multisampling, as far as the card has it.
    static Image ForDrawing(int width, int height, Format format, int samples = 0);

    Image(Image&&) = default;
    Image& operator=(Image&& other) noexcept;
    ~Image();

    int Width() const { return width; }
    int Height() const { return height; }

    /// The picture and its smaller copies; 1 for an image to draw into.
    int Levels() const;
    /// Replaces every pixel of a level; `rgba` has that level's size, half the one above and at least 1. An image of
    /// Pairs keeps the red and green of each.
    void Upload(int level, std::span<const std::uint8_t> rgba);

private:
    friend class Device;
    Image(const Ogre::TexturePtr& texture, int width, int height);

    Ogre::TexturePtr texture;
    int width;
    int height;
};

}  // namespace engine::gpu
