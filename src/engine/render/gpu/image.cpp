#include "engine/render/gpu/image.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include <GL/gl.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>

namespace engine::gpu {
namespace {

Ogre::TexturePtr CreateTexture(int width, int height, int mipmaps, Ogre::PixelFormat format, int usage, int samples) {
    static unsigned count = 0;  // OGRE wants every resource to have a name of its own.
    return Ogre::TextureManager::getSingleton().createManual("image" + std::to_string(count++), Ogre::RGN_DEFAULT,
                                                             Ogre::TEX_TYPE_2D, width, height, mipmaps, format, usage,
                                                             nullptr, false, samples);
}

Ogre::PixelFormat ToOgre(Format format) {
    switch (format) {
        case Format::Bytes: return Ogre::PF_BYTE_RGBA;
        case Format::Pairs: return Ogre::PF_RG8;
        case Format::HalfFloats: return Ogre::PF_FLOAT16_RGBA;
        case Format::Depth: return Ogre::PF_DEPTH16;
    }
    return Ogre::PF_UNKNOWN;
}

}  // namespace

Image Image::ForPixels(int width, int height, Format format) {
    // The caller makes the smaller copies: a driver that renders in software would make each by drawing, and that
    // waits for everything drawn before it.
    const int halvings = std::bit_width(static_cast<unsigned>(std::max(width, height))) - 1;
    return {CreateTexture(width, height, halvings, ToOgre(format), Ogre::TU_STATIC_WRITE_ONLY, 0), width, height};
}

Image Image::ForDrawing(int width, int height, Format format, int samples) {
    // OGRE would lower the count for the colours alone, and then refuse its own depth buffer.
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = std::clamp(samples, 0, mostSamples);

    Image image{CreateTexture(width, height, 0, ToOgre(format), Ogre::TU_RENDERTARGET, samples), width, height};
    image.texture->getBuffer()->getRenderTarget()->addViewport(nullptr);
    return image;
}

Image::Image(const Ogre::TexturePtr& texture, int width, int height) : texture(texture), width(width), height(height) {}

Image& Image::operator=(Image&& other) noexcept {
    std::swap(texture, other.texture);
    width = other.width;
    height = other.height;
    return *this;
}

Image::~Image() {
    if (texture) Ogre::TextureManager::getSingleton().remove(texture);
}

int Image::Levels() const {
    return static_cast<int>(texture->getNumMipmaps()) + 1;
}

void Image::Upload(int level, std::span<const std::uint8_t> rgba) {
    const Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer(0, level);
    const auto send = [&](Ogre::PixelFormat format, const std::uint8_t* pixels) {
        // A pixel box has no read-only form.
        buffer->blitFromMemory(
            Ogre::PixelBox(buffer->getWidth(), buffer->getHeight(), 1, format, const_cast<std::uint8_t*>(pixels)));
    };
    if (texture->getFormat() != Ogre::PF_RG8) return send(Ogre::PF_BYTE_RGBA, rgba.data());

    // Picked out here: OGRE would convert each pixel through floating point.
    std::vector<std::uint8_t> pairs(rgba.size() / 2);
    for (size_t i = 0; i < pairs.size(); i += 2) {
        pairs[i] = rgba[i * 2];
        pairs[i + 1] = rgba[i * 2 + 1];
    }
    send(Ogre::PF_RG8, pairs.data());
}

}  // namespace engine::gpu
