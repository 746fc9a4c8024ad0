/*
 * Keeps copies of meshes and textures, found by the address of the original. Refresh fills a
 * texture's copy again when its revision differs, while a mesh is sent once. Each copy holds a
 * weak pointer, by which Sweep learns that the original is gone before its address can stand for
 * another. TargetFor uses the same map as ImageOf, so what is drawn into a texture is what later
 * draws read.
 */
#include "engine/render/pipeline/uploads.h"

#include "engine/base/log.h"

namespace engine {
namespace {

std::vector<Vertex> VerticesOf(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {.position = mesh.positions[i], .normal = mesh.normals[i], .uv = mesh.uvs[i]};
        // Without influences the joints and weights keep their defaults. Normals and coordinates
        // must be as many as positions.
        if (mesh.influences.empty()) continue;
        const auto& [bones, weights] = mesh.influences[i];
        vertices[i].joints = bones;
        vertices[i].weights = {ToByte(weights.x), ToByte(weights.y), ToByte(weights.z), ToByte(weights.w)};
    }
    return vertices;
}

// Two halvings take 1024 by 512 to 256 by 128. A picture that cannot be read becomes one white
// pixel, and Refresh keeps that as the copy, so the error is not logged at every draw.
Bitmap Decode(const Path& file, int halvings) {
    try {
        Bitmap bitmap = Bitmap::Read(file);
        for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
        return bitmap;
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        return {1, 1, colors::white};
    }
}

/// `smaller` keeps the smaller copies between uploads, so that a texture sent every frame, such as a video's, makes
/// them without asking for memory.
void Fill(std::optional<gpu::Image>& image, std::vector<Bitmap>& smaller, const Bitmap& bitmap, gpu::Format format) {
    // The format is not compared, because each map of copies uses a single one.
    if (!image || image->Width() != bitmap.width || image->Height() != bitmap.height) {
        image = gpu::Image::ForPixels(bitmap.width, bitmap.height, format);
    }
    image->Upload(0, bitmap.pixels);
    smaller.resize(image->Levels() - 1);
    // Each level is halved from the one before it, not from the full picture; smaller[0] becomes
    // level 1 of the image.
    for (size_t level = 0; level < smaller.size(); ++level) {
        (level == 0 ? bitmap : smaller[level - 1]).HalveInto(smaller[level]);
        image->Upload(static_cast<int>(level) + 1, smaller[level].pixels);
    }
}

}  // namespace

Uploads::Uploads() : white(std::make_shared<Texture>(Bitmap(1, 1, colors::white))) {}

// Later changes to the mesh's arrays are not noticed, so they must be final when it is first
// drawn.
const gpu::Geometry& Uploads::GeometryOf(const Mesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(&mesh);
    if (isNew) {
        entry->second.original = mesh.weak_from_this();
        entry->second.geometry.Upload(VerticesOf(mesh), mesh.indices);
    }
    return entry->second.geometry;
}

const gpu::Image& Uploads::ImageOf(const Texture* texture) {
    if (!texture) texture = white.get();
    return Refresh(textures[texture], *texture, 0);
}

const gpu::Image& Uploads::LimitedImageOf(const Texture* texture) {
    // Whatever is not a picture goes to the full-size map, where TargetFor keeps its images.
    if (textureLimit <= 0 || !texture || !texture->IsPicture()) return ImageOf(texture);
    return Refresh(limitedTextures[texture], *texture, textureLimit);
}

// Normals have a map of their own because the same texture may also be drawn as colour, in another
// format.
const gpu::Image& Uploads::LimitedNormalsOf(const Texture* texture) {
    if (!texture || !texture->IsPicture()) return LimitedImageOf(texture);
    return Refresh(normalMaps[texture], *texture, textureLimit, gpu::Format::Pairs);
}

const gpu::Image& Uploads::Refresh(TextureCopy& copy, const Texture& texture, int halvings, gpu::Format format) {
    copy.used = true;
    if (copy.image && copy.revision == texture.Revision()) return *copy.image;
    copy.original = texture.weak_from_this();
    copy.revision = texture.Revision();
    if (texture.IsPicture()) {
        std::vector<Bitmap> once;  // A picture is sent once.
        Fill(copy.image, once, Decode(texture.File(), halvings), format);
    } else {
        // An image made for drawing is dropped even if its size fits, so that Fill makes one meant
        // for pixels.
        if (std::exchange(copy.isTarget, false)) copy.image.reset();
        Fill(copy.image, copy.smaller, texture.Pixels(), format);
    }
    return *copy.image;
}

gpu::Image& Uploads::TargetFor(const Texture& texture) {
    TextureCopy& copy = textures[&texture];
    if (!copy.isTarget || copy.revision != texture.Revision()) {
        copy.original = texture.weak_from_this();
        copy.image = gpu::Image::ForDrawing(texture.Width(), texture.Height(), gpu::Format::Bytes);
        // With the revision recorded, Refresh returns the drawn image instead of filling it from
        // the texture's pixels. `used` stays as it was: being drawn into does not count as use.
        copy.revision = texture.Revision();
        copy.isTarget = true;
    }
    return *copy.image;
}

bool Uploads::WasUsed(const Texture& texture) const {
    const auto found = textures.find(&texture);
    return found != textures.end() && found->second.used;
}

void Uploads::ForgetUse() {
    for (auto& [texture, copy] : textures) copy.used = false;
}

// Full-size copies go too, camera targets among them, so no image reference may be kept across a
// change of limit.
void Uploads::SetTextureLimit(int limit) {
    if (std::exchange(textureLimit, limit) == limit) return;
    textures.clear();
    limitedTextures.clear();
    normalMaps.clear();
}

void Uploads::Sweep() {
    const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
    // Pictures come from the asset cache alone, which keeps them for good: one that nothing else holds any longer, such
    // as the menu's backdrop in a level, is read again if it is drawn again.
    const auto idle = [](const TextureCopies::value_type& entry) {
        // A count of 1 is the cache's own hold on a picture; other textures stay, as their one
        // owner may still draw with them. Testing expired() first matters, since entry.first may
        // be followed only while the texture lives.
        return entry.second.original.use_count() <= 1 && (entry.second.original.expired() || entry.first->IsPicture());
    };
    std::erase_if(meshes, orphaned);
    std::erase_if(textures, idle);
    std::erase_if(limitedTextures, idle);
    std::erase_if(normalMaps, idle);
}

}  // namespace engine
