/*
 * Makes textures from a picture file or from pixels in memory. The constructor used decides
 * whether a file is set, and thereby where Width and Height look.
 */
#include "engine/render/texture.h"

#include "engine/scene/assets.h"

namespace engine {
namespace {

constexpr int longestBlankSide = 4096;

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
    if (!name.ends_with(".json")) return std::make_shared<Texture>(Assets::Get().PathOf(name));
    const Json json = Assets::Get().ReadJson(name);
    const Source source(json, name);
    return Blank(static_cast<int>(source["width"].Integer(1, longestBlankSide)),
                 static_cast<int>(source["height"].Integer(1, longestBlankSide)));
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
    return std::make_shared<Texture>(
        Bitmap(std::clamp(width, 1, longestBlankSide), std::clamp(height, 1, longestBlankSide), colors::black));
}

// Verifies the member because the parameter has already been moved from. This needs file to be
// declared before fileSize.
Texture::Texture(Path file) : file(std::move(file)), fileSize(Bitmap::Verify(this->file)) {}

Texture::Texture(Bitmap pixels) : pixels(std::move(pixels)) {}

Bitmap& Texture::EditPixels() {
    // Counts when the pixels are handed out, so call this anew for each edit instead of keeping
    // the reference.
    ++revision;
    return pixels;
}

}  // namespace engine
