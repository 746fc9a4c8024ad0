#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/bitmap.h"
#include "engine/model/mesh.h"

namespace engine {

template <class T>
class Type;

/// Uneven ground, as a data asset. Its space runs from 0 to `size`. Its pictures are maps: +x is right and +z is up.
class TerrainMap {
public:
    struct Layer {
        static void Describe(Type<Layer>& type);

        std::string texture;
        float tileSize = 4;  ///< Metres.
    };

    static constexpr size_t maxLayers = 4;

    static void Describe(Type<TerrainMap>& type);

    /// The number of heights along x and along z; at least 2 each.
    int Columns() const { return heights.width; }
    int Rows() const { return heights.height; }
    /// A point of the surface. Row 0 lies at z = 0, and indices beyond the edge are clamped.
    Vec3 Point(int column, int row) const;
    /// The height of the surface, exactly as Triangles has it.
    float HeightAt(float x, float z) const;

    /// The surface over a block of cells, with uvs for the splat picture.
    Mesh Triangles(int firstColumn, int firstRow, int columns, int rows) const;
    /// The whole surface.
    Mesh Triangles() const { return Triangles(0, 0, Columns() - 1, Rows() - 1); }

    /// The share of each layer in the splat cell under a point; the nearest cell for a point outside.
    Vec4 WeightsAt(float x, float z) const;
    /// The weights of the layers as red, green, blue and alpha, adding up to 1.
    const Bitmap& Splat() const { return splat; }

    Vec3 size{64, 8, 64};  ///< Metres; y is the height of white.
    std::vector<Layer> layers;

private:
    void ReadPictures();
    void NormaliseSplat();

    std::string heightsFile;
    std::string splatFile;  ///< Without one, the first layer covers everything.
    Bitmap heights;
    Bitmap splat;
};

}  // namespace engine
