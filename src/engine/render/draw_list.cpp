/*
 * Packs transforms into rows of four numbers and quads into shared vertex and index arrays. What
 * AddPlacement and AddBone return is a row number, not a count of placements: the first one added
 * after Clear gets 4.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Clear() {
    items.clear();
    placements.clear();
    vertices.clear();
    indices.clear();
    AddPlacement(Mat4(1));
}

std::uint32_t DrawList::AddPlacement(const Mat4& toWorld, Vec3 anchor) {
    const std::uint32_t first = AddBone(toWorld);
    placements.emplace_back(anchor, 0);
    return first;
}

std::uint32_t DrawList::AddBone(const Mat4& toWorld) {
    const auto first = static_cast<std::uint32_t>(placements.size());
    const Mat4 rows = glm::transpose(toWorld);
    // The transpose brings the matrix's rows out, and the fourth is dropped because it is (0, 0,
    // 0, 1) for an affine transform.
    placements.insert(placements.end(), {rows[0], rows[1], rows[2]});
    return first;
}

void DrawList::AddQuad(const Quad& quad, DrawItem& item) {
    // An item holds one unbroken run of indices, so quads of another item must not come in
    // between.
    if (item.indexCount == 0) item.firstIndex = static_cast<std::uint32_t>(indices.size());
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec3 normal = glm::normalize(Cross(quad.across, quad.down));
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({.position = quad.topLeft + quad.across * corner.x + quad.down * corner.y,
                            .normal = normal,
                            .uv = glm::mix(quad.uvTopLeft, quad.uvBottomRight, corner),
                            .color = ToBytes(quad.color)});
    }
    // Both triangles run clockwise from the top left, as seen from the front; a quad starting at
    // vertex 4 gives 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    item.indexCount += 6;
}

}  // namespace engine
