#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/model/mesh.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/texture.h"

namespace engine {

/// The graphics card's copies of meshes and textures, made when first drawn and kept while their originals are in use.
class Uploads {
public:
    Uploads();

    const gpu::Geometry& GeometryOf(const Mesh& mesh);
    /// Plain white for no texture.
    const gpu::Image& ImageOf(const Texture* texture);
    /// The same, made smaller by the texture limit.
    const gpu::Image& LimitedImageOf(const Texture* texture);
    /// The same for a normal map, of which the shaders read two directions and work out the third.
    const gpu::Image& LimitedNormalsOf(const Texture* texture);
    /// The image that stands for `texture` from now on, for a camera to draw into.
    gpu::Image& TargetFor(const Texture& texture);

    /// Whether the texture has been drawn with since ForgetUse.
    bool WasUsed(const Texture& texture) const;
    void ForgetUse();

    void SetTextureLimit(int limit);
    /// Frees the copies whose originals are gone, and those of pictures that only the asset cache holds. Call it before
    /// drawing, since a new original may take an old address.
    void Sweep();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        gpu::Geometry geometry;
    };

    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        std::optional<gpu::Image> image;
        std::vector<Bitmap> smaller;  ///< Of pixels that change.
        unsigned revision = 0;
        bool isTarget = false;
        bool used = false;
    };
    using TextureCopies = std::unordered_map<const Texture*, TextureCopy>;

    static const gpu::Image& Refresh(TextureCopy& copy, const Texture& texture, int halvings,
                                     gpu::Format format = gpu::Format::Bytes);

    std::unordered_map<const Mesh*, MeshCopy> meshes;
    TextureCopies textures;
    TextureCopies limitedTextures;
    TextureCopies normalMaps;
    std::shared_ptr<Texture> white;
    int textureLimit = 0;
};

}  // namespace engine
