/*
 * Builds the box, sphere, cylinder and quad from grids of points. MakeShape picks the shape by
 * name; its helper lays one or more patches, each bent by a surface function, and the result
 * becomes a single submesh and is measured. Patches share no vertices, so a hard edge keeps a
 * separate normal for each side.
 */
#include "engine/model/shapes.h"

namespace engine {
namespace {

constexpr int segments = 24;

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// Adds a grid whose points `surface` gives for each uv. Seen from the front, u runs right and v down.
void AddPatch(Mesh& mesh, int columns, int rows, auto surface) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const SurfacePoint point = surface(uv);
            mesh.positions.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(uv);
            // The last row and column only close the cells before them: 24 by 12 cells need 25 by
            // 13 points.
            if (row == rows || column == columns) continue;
            // In a first patch of 24 columns, row 1 and column 2 give corner 27, with 52 below it.
            const std::uint32_t corner = first + row * (columns + 1) + column;
            const std::uint32_t below = corner + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, below, corner + 1, below + 1, below});
        }
    }
}

void AddSquare(Mesh& mesh, Vec3 center, Vec3 normal) {
    // Up is parallel to a vertical normal and their cross product would be zero, so another axis
    // stands in.
    const Vec3 right = normal.y != 0 ? axis::right : Cross(normal, axis::up);
    const Vec3 down = Cross(normal, right);
    AddPatch(mesh, 1, 1, [&](Vec2 uv) {
        return SurfacePoint{center + right * (uv.x - 0.5f) + down * (uv.y - 0.5f), normal};
    });
}

// Fractions 0 and 1 both give +x, and 0.25 gives +z.
Vec3 Around(float fraction) {
    return {std::cos(fraction * 2 * pi), 0, std::sin(fraction * 2 * pi)};
}

void AddBox(Mesh& mesh) {
    for (const Vec3& normal : {axis::right, axis::up, axis::forward}) {
        AddSquare(mesh, normal / 2.f, normal);
        AddSquare(mesh, -normal / 2.f, -normal);
    }
    mesh.tilesByScale = true;
}

void AddSphere(Mesh& mesh) {
    AddPatch(mesh, segments, segments / 2, [](Vec2 uv) {
        // v runs from the top pole at 0 through the equator at 0.5 to the bottom pole at 1.
        const Vec3 normal = Around(uv.x) * std::sin(uv.y * pi) + axis::up * std::cos(uv.y * pi);
        return SurfacePoint{normal / 2.f, normal};
    });
}

void AddCylinder(Mesh& mesh) {
    // The top runs from centre to rim and the bottom from rim to centre, which keeps both fronts
    // facing outward.
    AddPatch(mesh, segments, 1, [](Vec2 uv) { return SurfacePoint{(Around(uv.x) * uv.y + axis::up) / 2.f, axis::up}; });
    AddPatch(mesh, segments, 1, [](Vec2 uv) {
        return SurfacePoint{Around(uv.x) / 2.f + axis::up * (0.5f - uv.y), Around(uv.x)};
    });
    AddPatch(mesh, segments, 1, [](Vec2 uv) {
        return SurfacePoint{(Around(uv.x) * (1 - uv.y) + axis::down) / 2.f, axis::down};
    });
}

}  // namespace

std::optional<Mesh> MakeShape(std::string_view name) {
    Mesh mesh;
    if (name == "box") {
        AddBox(mesh);
    } else if (name == "sphere") {
        AddSphere(mesh);
    } else if (name == "cylinder") {
        AddCylinder(mesh);
    } else if (name == "quad") {
        AddSquare(mesh, {}, -axis::forward);
    } else {
        // Tells Mesh::Load to look for a model instead.
        return std::nullopt;
    }
    mesh.submeshes.push_back({.indexCount = static_cast<std::uint32_t>(mesh.indices.size())});
    mesh.Measure();
    return mesh;
}

}  // namespace engine
