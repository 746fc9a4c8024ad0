/*
 * Loads small models, built-in shapes and a terrain from files that the tests write, and compares
 * the converted data with known values. ModelFile supplies the bytes of a model, optionally with
 * one piece of its text replaced, which is how the damaged variants arise. Triangle winding is
 * checked by one shared helper for models, shapes and terrain alike.
 */
#include "engine/model/model.h"

#include "engine/model/terrain_map.h"
#include "engine/scene/type.h"
#include "support/engine_test.h"
#include "support/model_file.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    // The cross product of two edges gives the side a triangle faces, which must not point against
    // the normal at its first corner. The small tolerance lets triangles without area pass.
    static void ExpectFrontsAgreeWithNormals(const Mesh& mesh) {
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]]; };
            const Vec3 front = Cross(corner(1) - corner(0), corner(2) - corner(0));
            ASSERT_GE(Dot(front, mesh.normals[mesh.indices[i]]), -1e-6f) << "triangle " << i / 3;
        }
    }
};

TEST_F(ModelTest, ConvertsNodesMeshesSkinsAndClipsToOurSpace) {
    WriteAsset("rig.glb", ModelFile());
    const Model& model = *Load<Model>("rig.glb");
    EXPECT_EQ(model.nodes.at(1).path, "Rig/Plate");
    EXPECT_EQ(model.nodes.at(1).position, Vec3(-2, 0, 0));

    // The part after # picks one mesh out of the file by name.
    const Mesh& plate = *Load<Mesh>("rig.glb#Plate");
    EXPECT_EQ(plate.bounds.min, Vec3(-1, 0, 0));
    EXPECT_EQ(plate.submeshes.at(0).material, "plate");
    ExpectFrontsAgreeWithNormals(plate);

    const Mesh::Bone& bone = Load<Mesh>("rig.glb#Skin")->bones.at(0);
    // Bone paths are relative to the object that carries the skin, so this one climbs two levels
    // before it goes down to the bone.
    EXPECT_EQ(bone.path, "../../Rig/Bone");
    // The bone sits at (-1, 0, 0) in the mesh, and its matrix must take that point to the bone's
    // own origin.
    EXPECT_EQ(bone.meshToBone * Vec4(-1, 0, 0, 1), Vec4(0, 0, 0, 1));

    const Model::Clip& clip = model.clips.at(0);
    EXPECT_EQ(clip.duration, 2);
    EXPECT_EQ(clip.channels.at(0).values.back().x, -3);
    // A channel keeps a rotation as x, y, z, w, while the Quat constructor takes w first.
    const Vec4 turn = clip.channels.at(1).values.back();
    EXPECT_LT(Distance(Quat(turn.w, turn.x, turn.y, turn.z) * axis::forward, -axis::right), 1e-5f);
}

TEST_F(ModelTest, ShapesFaceOutward) {
    for (const char* name : {"box", "sphere", "cylinder", "quad"}) {
        SCOPED_TRACE(name);
        ExpectFrontsAgreeWithNormals(*Load<Mesh>(name));
    }
}

TEST_F(ModelTest, DamagedModelsAreErrorsThatNameTheFile) {
    // An empty file, one cut off after 300 bytes, and then files with a single wrong count, offset
    // range or index. Loading has to notice these instead of reading past its data.
    const std::string damaged[] = {"",
                                   ModelFile().substr(0, 300),
                                   ModelFile(R"("count": 3)", R"("count": 30000)"),
                                   ModelFile(R"("byteOffset": 36, "count": 3)", R"("byteOffset": 36, "count": 2)"),
                                   ModelFile(R"("POSITION": 0)", R"("POSITION": 3)"),
                                   ModelFile(R"("mesh": 0)", R"("mesh": 7)"),
                                   ModelFile("[1, 2, 3]", "[1, 2, 0]"),
                                   ModelFile(R"("joints": [3])", R"("joints": [9])"),
                                   ModelFile(R"("output": 4)", R"("output": 0)")};
    for (const std::string& bytes : damaged) {
        WriteAsset("bad.glb", bytes);
        EXPECT_THAT([] { Load<Model>("bad.glb"); }, ThrowsMessage<ContentError>(HasSubstr("bad.glb")));
    }
    WriteAsset("rig.glb", ModelFile());
    // The file itself is sound here, and it is the part asked for that does not exist.
    EXPECT_THAT([] { Load<Mesh>("rig.glb#Lid"); }, ThrowsMessage<ContentError>(HasSubstr("rig.glb")));
}

TEST_F(ModelTest, TerrainReadsItsPicturesAsMaps) {
    Bitmap heights(2, 2, colors::black);
    // Picture row 0 is the far edge of the terrain: pixel (1, 0) turns up as Point(1, 1), at x =
    // 10 and z = 20, where 255 means the full height of 4.
    heights.Pixel(1, 0)[0] = 255;
    Bitmap splat(2, 2, Color{1, 0, 0, 1});
    splat.Pixel(1, 0)[1] = 255;
    ASSERT_TRUE(heights.Write(Assets::Get().PathOf("heights.png")));
    ASSERT_TRUE(splat.Write(Assets::Get().PathOf("splat.png")));
    WriteAsset("hill.json", R"({"size": [10, 4, 20], "heights": "heights.png", "splat": "splat.png",
                                "layers": [{"texture": "a.png"}, {"texture": "b.png"}]})");
    const TerrainMap& map = *Load<TerrainMap>("hill.json");

    EXPECT_EQ(map.Point(1, 1), Vec3(10, 4, 20));
    // The middle lies on the diagonal between two corners of height 0, so it is 0, where blending
    // all four corners would give 1. At three quarters both ways the raised triangle gives 4 *
    // (0.75 + 0.75 - 1) = 2.
    EXPECT_FLOAT_EQ(map.HeightAt(5, 10), 0);
    EXPECT_FLOAT_EQ(map.HeightAt(7.5f, 15), 2);
    // Places beyond the edge take the height of the nearest edge.
    EXPECT_FLOAT_EQ(map.HeightAt(99, 99), 4);
    ExpectFrontsAgreeWithNormals(map.Triangles());

    EXPECT_EQ(map.WeightsAt(9, 9), Vec4(1, 0, 0, 0)) << "alpha counts for nothing with only two layers";
    // Crossing z = 10 enters the other pixel without a blend. Its red and green are both 255, and
    // weights are scaled to add up to 1, so each is a half.
    EXPECT_NEAR(map.WeightsAt(9, 11).y, 0.5f, 0.01f);
    EXPECT_EQ(map.WeightsAt(500, 500), map.WeightsAt(9, 11));
}

}  // namespace
}  // namespace engine
