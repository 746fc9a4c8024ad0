/*
 * Collects flat shapes as triangles in one shared vertex and index list, split into batches by
 * texture and blur. Each shape is cut to its clip area on the processor, then joins the last batch
 * or opens a new one, so drawing order is the order of the calls. The two scratch lists are shared
 * by all calls.
 */
#include "engine/render/overlay.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr size_t quadsKept = 512, batchesKept = 64;

}  // namespace

Overlay::Shapes::Shapes() {
    constexpr size_t cornersOfAQuad = 4, indicesOfAQuad = 6;
    vertices.reserve(quadsKept * cornersOfAQuad);
    indices.reserve(quadsKept * indicesOfAQuad);
    batches.reserve(batchesKept);
}

// Clearing keeps the vectors' capacity, so refilling to the same size allocates nothing.
void Overlay::Clear() {
    shapes.vertices.clear();
    shapes.indices.clear();
    shapes.batches.clear();
}

void Overlay::Add(std::span<const Corner> corners, const Style& style) {
    if (style.color.a <= 0) return;
    shape.assign(corners.begin(), corners.end());
    if (style.clip) {
        // Each axis is cut twice: side 1 keeps what is at or above the minimum, and side -1 what
        // is at or below the maximum.
        for (const int axis : {0, 1}) {
            CutShape(axis, style.clip->min[axis], 1);
            CutShape(axis, style.clip->max[axis], -1);
        }
    }
    if (shape.size() < 3) return;

    // This must come before the indices are added, since a new batch starts at the current index
    // count.
    Batch& batch = BatchFor(style);
    const auto first = static_cast<std::uint32_t>(shapes.vertices.size());
    for (const Corner& corner : shape) {
        shapes.vertices.push_back(
            {.position = Vec3(corner.position, 0), .uv = corner.uv, .color = ToBytes(style.color)});
    }
    // A fan round the first corner, which is why shapes must be convex: four corners from vertex 8
    // give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < shape.size(); ++i) {
        shapes.indices.insert(shapes.indices.end(), {first, first + i - 1, first + i});
        batch.indexCount += 3;
    }
}

void Overlay::Add(Area area, const Style& style, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    const Corner corners[] = {{{area.min.x, area.max.y}, uvTopLeft},
                              {area.max, {uvBottomRight.x, uvTopLeft.y}},
                              {{area.max.x, area.min.y}, uvBottomRight},
                              {area.min, {uvTopLeft.x, uvBottomRight.y}}};
    Add(corners, style);
}

/// Keeps the part of the shape on one side of a line.
void Overlay::CutShape(int axis, float limit, float side) {
    std::swap(shape, uncut);
    shape.clear();
    for (size_t i = 0; i < uncut.size(); ++i) {
        const Corner& from = uncut[i];
        const Corner& to = uncut[(i + 1) % uncut.size()];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0) shape.push_back(from);
        // Only corners strictly on opposite sides add a crossing point; one on the line gives zero
        // and was kept above. Distances of 3 and -1 cross at 3 / 4 = 0.75 of the way.
        if (fromInside * toInside < 0) {
            const float fraction = fromInside / (fromInside - toInside);
            shape.push_back({Lerp(from.position, to.position, fraction), Lerp(from.uv, to.uv, fraction)});
        }
    }
}

// Only the last batch is compared, so textures A, B, A make three batches, as merging the outer
// two would change what covers what.
Overlay::Batch& Overlay::BatchFor(const Style& style) {
    constexpr std::string_view blurProperty = "_BlurSize";
    std::optional<float> blurSize;
    if (style.material && style.material->HasProperty(blurProperty)) blurSize = style.material->GetFloat(blurProperty);
    if (shapes.batches.empty() || shapes.batches.back().texture.get() != style.texture ||
        shapes.batches.back().blurSize != blurSize) {
        shapes.batches.push_back({.texture = style.texture ? style.texture->shared_from_this() : nullptr,
                                  .blurSize = blurSize,
                                  .firstIndex = static_cast<std::uint32_t>(shapes.indices.size())});
    }
    return shapes.batches.back();
}

}  // namespace engine
