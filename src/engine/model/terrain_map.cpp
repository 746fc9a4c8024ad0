/*
 * Turns a height picture and a splat picture into ground that can be meshed and asked for its
 * height and layer weights. ReadPictures runs once the fields are read: it checks them, loads both
 * pictures and normalises the weights, and the divisions in the queries rely on those checks.
 * HeightAt and Triangles both take their heights from Point, which keeps them in agreement.
 */
#include "engine/model/terrain_map.h"

#include "engine/scene/type.h"

namespace engine {

void TerrainMap::Layer::Describe(Type<Layer>& type) {
    type.Field("texture", &Layer::texture);
    type.Field("tileSize", &Layer::tileSize);
}

void TerrainMap::Describe(Type<TerrainMap>& type) {
    type.Field("size", &TerrainMap::size);
    type.Field("heights", &TerrainMap::heightsFile);
    type.Field("splat", &TerrainMap::splatFile);
    type.Field("layers", &TerrainMap::layers);
    type.AfterRead(&TerrainMap::ReadPictures);
}

// Picture rows run downwards while z runs up, so row 0 reads the picture's last row. With 5
// columns and a size.x of 64, column 1 lies at a quarter of the width, x = 16.
Vec3 TerrainMap::Point(int column, int row) const {
    column = std::clamp(column, 0, Columns() - 1);
    row = std::clamp(row, 0, Rows() - 1);
    return size * Vec3(column / (Columns() - 1.f), heights.At(column, Rows() - 1 - row).r, row / (Rows() - 1.f));
}

float TerrainMap::HeightAt(float x, float z) const {
    const Vec2 place = Vec2(Clamp01(x / size.x), Clamp01(z / size.z)) * Vec2(Columns() - 1, Rows() - 1);
    const glm::ivec2 cell = place;
    const Vec2 within = place - Vec2(cell);
    const auto height = [&](int right, int ahead) { return Point(cell.x + right, cell.y + ahead).y; };
    // The cell is split from its right corner to the one ahead, as in Triangles, and each half
    // blends its own three corners. For within = (0.25, 0.5) this is -0.25, which weighs the right
    // corner 0.25, the one ahead 0.5 and the cell's own 0.25.
    const float beyondDiagonal = within.x + within.y - 1;
    if (beyondDiagonal <= 0) return height(1, 0) * within.x + height(0, 1) * within.y - height(0, 0) * beyondDiagonal;
    return height(1, 0) * (1 - within.y) + height(0, 1) * (1 - within.x) + height(1, 1) * beyondDiagonal;
}

Mesh TerrainMap::Triangles(int firstColumn, int firstRow, int columns, int rows) const {
    Mesh mesh;
    const Vec2 halfTexel = 0.5f / Vec2(splat.width, splat.height);
    for (int row = firstRow; row <= firstRow + rows; ++row) {
        for (int column = firstColumn; column <= firstColumn + columns; ++column) {
            const auto corner = static_cast<std::uint32_t>(mesh.positions.size());
            const Vec3 point = Point(column, row);
            mesh.positions.push_back(point);
            // Neighbours come from the whole terrain and not just from the block, so blocks that
            // meet get the same normals along their shared edge.
            mesh.normals.push_back(Normalized(Cross(Point(column, row + 1) - Point(column, row - 1),
                                                    Point(column + 1, row) - Point(column - 1, row))));
            mesh.uvs.push_back(glm::clamp(Vec2(point.x / size.x, 1 - point.z / size.z), halfTexel, 1.f - halfTexel));
            // The last row and column add vertices but start no cell.
            if (row == firstRow + rows || column == firstColumn + columns) continue;
            const std::uint32_t ahead = corner + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
        }
    }
    mesh.submeshes.push_back({.indexCount = static_cast<std::uint32_t>(mesh.indices.size())});
    mesh.Measure();
    return mesh;
}

Vec4 TerrainMap::WeightsAt(float x, float z) const {
    const auto cell = [](float fraction, int count) {
        // A fraction of 1 would give count itself, one past the last cell.
        return std::clamp(static_cast<int>(Clamp01(fraction) * count), 0, count - 1);
    };
    const Color weights = splat.At(cell(x / size.x, splat.width), splat.height - 1 - cell(z / size.z, splat.height));
    return {weights.r, weights.g, weights.b, weights.a};
}

void TerrainMap::ReadPictures() {
    if (layers.empty() || layers.size() > maxLayers) throw ContentError("a terrain has one to four layers");
    if (size.x <= 0 || size.z <= 0) throw ContentError("a terrain's width and length are above 0");
    heights = Bitmap::Read(Assets::Get().PathOf(heightsFile));
    if (Columns() < 2 || Rows() < 2) throw ContentError(heightsFile, "a terrain needs at least 2 by 2 heights");
    splat = splatFile.empty() ? Bitmap(1, 1) : Bitmap::Read(Assets::Get().PathOf(splatFile));
    NormaliseSplat();
}

void TerrainMap::NormaliseSplat() {
    for (size_t first = 0; first < splat.pixels.size(); first += maxLayers) {
        const std::span weights(&splat.pixels[first], maxLayers);
        // Weight for layers that do not exist is cleared before the sum. With two layers, 100,
        // 100, 50, 0 comes out as half and half.
        std::ranges::fill(weights.subspan(layers.size()), 0);
        const float sum = weights[0] + weights[1] + weights[2] + weights[3];
        if (sum == 0) {
            weights[0] = ToByte(1);
        } else {
            for (std::uint8_t& weight : weights) weight = ToByte(weight / sum);
        }
    }
}

}  // namespace engine
