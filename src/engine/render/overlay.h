#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/service.h"
#include "engine/render/vertex.h"

namespace engine {

class Texture;
struct Material;

/// The flat shapes that are drawn over everything else, in the order given. Whoever fills it clears it first.
class Overlay : public Service<Overlay> {
public:
    struct Corner {
        Vec2 position;  ///< Pixels from the bottom left of the screen.
        Vec2 uv;        ///< From the top left of the texture.
    };

    /// Pixels from the bottom left of the screen.
    struct Area {
        Vec2 min;
        Vec2 max;
    };

    struct Style {
        const Texture* texture = nullptr;  ///< Null for plain colour.
        Color color;
        std::optional<Area> clip;
        /// With a material that has "_BlurSize", the shape shows the scene behind it, blurred that much and tinted.
        const Material* material = nullptr;
    };

    /// Consecutive shapes that can be drawn at once.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::optional<float> blurSize;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;

        bool operator==(const Batch&) const = default;
    };
    /// Everything added since the last clearing, which may be kept to tell later whether anything has changed.
    struct Shapes {
        /// With room for a screen's interface, so that one that shows more than any before, such as a notice over the
        /// HUD, takes no memory in play.
        Shapes();

        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Batch> batches;

        bool operator==(const Shapes&) const = default;
    };

    void Clear();
    /// Adds a convex shape, such as a triangle or a turned quad, whose corners run either way round.
    void Add(std::span<const Corner> corners, const Style& style);
    /// Adds an upright rectangle that shows the texture from `uvTopLeft` to `uvBottomRight`.
    void Add(Area area, const Style& style, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});

    const Shapes& Current() const { return shapes; }
    std::span<const Vertex> Vertices() const { return shapes.vertices; }
    std::span<const std::uint32_t> Indices() const { return shapes.indices; }
    std::span<const Batch> Batches() const { return shapes.batches; }

private:
    void CutShape(int axis, float limit, float side);
    Batch& BatchFor(const Style& style);

    Shapes shapes;
    std::vector<Corner> shape;  ///< Scratch space for clipping, which is done here so that it never splits a batch.
    std::vector<Corner> uncut;
};

}  // namespace engine
