#include "engine/render/gpu/image.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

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
        case Format::HalfFloats: return Ogre::PF_FLOAT16_RGBA;
        case Format::Depth: return Ogre::PF_DEPTH16;
    }
    return Ogre::PF_UNKNOWN;
}

}  // namespace

Image Image::ForPixels(int width, int height) {
    // The caller makes the smaller copies: a driver that renders in software would make each by drawing, and that
    // waits for everything drawn before it.
    const int halvings = std::bit_width(static_cast<unsigned>(std::max(width, height))) - 1;
    return {CreateTexture(width, height, halvings, Ogre::PF_BYTE_RGBA, Ogre::TU_STATIC_WRITE_ONLY, 0), width, height};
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
    auto* pixels = const_cast<std::uint8_t*>(rgba.data());  // A pixel box has no read-only form.
    const Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer(0, level);
    buffer->blitFromMemory(Ogre::PixelBox(buffer->getWidth(), buffer->getHeight(), 1, Ogre::PF_BYTE_RGBA, pixels));
}

}  // namespace engine::gpu
