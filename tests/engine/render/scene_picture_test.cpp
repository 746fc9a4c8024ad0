/*
 * Checks how scenes are drawn: shadows, lights, materials, text, skins, several cameras and the
 * sharing of draw calls. A test writes its scene as JSON, opens it behind a fixed camera, shoots a
 * frame and reads colours at chosen places. The surroundings are black, so whatever is bright got
 * its light from a lamp, an emission or an unlit material. Tests of batching also read the
 * renderer's count of draw calls or the number of owners of a mesh, and check the picture beside
 * it, since a cheap frame that shows the wrong thing is no gain.
 */
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "picture_test.h"
#include "support/model_file.h"

namespace engine {
namespace {

/// The camera stands at the origin. At z = 5 the picture is 10 m high and 17.8 m wide.
class ScenePictureTest : public PictureTest {
protected:
    // Takes one or more JSON objects separated by commas, without a comma at either end, because
    // they are set between the camera and the closing bracket.
    void Open(const std::string& objects) {
        OpenScene(R"([{"name": "Eye", "components": {"Camera": {"fieldOfView": 90},
                       "Environment": {"skyLight": "black", "groundLight": "black"}}},)" +
                  objects + "]");
    }

    // Fills the picture's height and, 10 m out of 17.8 m, the widths from about 0.22 to 0.78.
    // Doubled braces are literal ones to fmt; the single pair takes the material.
    static std::string Wall(std::string_view material = "{}") {
        return fmt::format(R"({{"name": "Wall", "position": [0, 0, 5], "scale": 10,
                                "components": {{"MeshView": {{"mesh": "quad", "materials": [{}]}}}}}})",
                           material);
    }

    /// Red at the top left, green at the top right, and blue below.
    void WriteFlag() {
        Bitmap flag(16, 16, Color{0, 0, 1});
        for (int y = 0; y < 8; ++y) {
            // Moves the blue value into channel x / 8, which is 0 (red) for the left half and 1
            // (green) for the right half.
            for (int x = 0; x < 16; ++x) std::swap(flag.Pixel(x, y)[2], flag.Pixel(x, y)[x / 8]);
        }
        ASSERT_TRUE(flag.Write(Assets::Get().PathOf("flag.png")));
    }

    // Three corners in different colours tell a flipped or turned picture from a right one.
    static void ExpectFlag(const Bitmap& picture) {
        EXPECT_EQ(HueAt(picture, 0.4f, 0.3f), "r");
        EXPECT_EQ(HueAt(picture, 0.6f, 0.3f), "g");
        EXPECT_EQ(HueAt(picture, 0.4f, 0.7f), "b");
    }
};

TEST_F(ScenePictureTest, ShadowsFallAwayFromTheLight) {
    // The block lies between either light and the middle of the wall.
    for (const char* kind : {"Spot", "Directional"}) {
        SCOPED_TRACE(kind);
        // The pass before has switched the shadows down, so the settings start afresh.
        Renderer::Get().quality = {};
        Open(Wall() + fmt::format(R"(,
            {{"name": "Block", "position": [-2, 1, 3], "scale": 0.6, "components": {{"MeshView": {{"mesh": "box"}}}}}},
            {{"name": "Lamp", "position": [-4, 2, 1], "rotation": [10, 40, 0], "components": {{
                "Light": {{"kind": "{}", "castShadows": true, "range": 40, "spotAngle": 120, "intensity": 2}}}}}})",
                                  kind));
        // From the lamp at {-4, 2, 1} to the block at {-2, 1, 3} is {2, -1, 2}, and the same step
        // again ends at {0, 0, 5}, the middle of the wall. The directional light takes that
        // direction, so both kinds cast the shadow on one spot.
        if (At<Light>("Lamp").kind == Light::Kind::Directional) At("Lamp").SetRotation(LookRotation({2, -1, 2}));
        const Bitmap picture = Shoot();
        EXPECT_LT(BrightnessAt(picture, 0.5f, 0.5f), 0.05f);
        EXPECT_GT(BrightnessAt(picture, 0.5f, 0.25f), 0.4f);
        // Between the block, which is seen near 0.31, and its shadow at 0.5, so the two must not
        // be joined.
        EXPECT_GT(BrightnessAt(picture, 0.38f, 0.55f), 0.4f);

        Renderer::Get().quality.shadowResolution = 0;
        EXPECT_GT(Difference(Shoot(), picture), 5);
        // Without any distance for shadows the middle of the wall is lit again.
        Renderer::Get().quality.shadowDistance = 0;
        EXPECT_GT(BrightnessAt(Shoot(), 0.5f, 0.5f), 0.4f);
    }
}

TEST_F(ScenePictureTest, APaneShadowsFromTheSideThatFacesTheLightAndFromEitherWhenItHasTwo) {
    const Vec3 shining{2, -1, 2};  // From the pane toward the middle of the wall.
    for (const bool facesLight : {true, false}) {
        SCOPED_TRACE(facesLight ? "facing the light" : "two-sided, facing away");
        // The second material setting is the opposite of facesLight: the pane is two-sided just
        // when it is turned away.
        Open(Wall() + fmt::format(R"(,
            {{"name": "Pane", "position": [-2, 1, 3], "scale": 1.2,
              "components": {{"MeshView": {{"mesh": "quad", "materials": [{{"doubleSided": {}}}]}}}}}},
            {{"name": "Sun", "components": {{"Light": {{"kind": "Directional", "castShadows": true, "intensity": 2}}}}}})",
                                  !facesLight));
        At("Sun").SetRotation(LookRotation(shining));
        // A quad's front faces back along its forward axis.
        At("Pane").SetRotation(LookRotation(facesLight ? shining : -shining));
        const Bitmap picture = Shoot();
        EXPECT_LT(BrightnessAt(picture, 0.5f, 0.5f), 0.05f);
        EXPECT_GT(BrightnessAt(picture, 0.5f, 0.25f), 0.4f);
    }
}

TEST_F(ScenePictureTest, PointLightsFadeWithinTheirRangeAndFogHidesThem) {
    Open(Wall() +
         R"(, {"name": "Lamp", "position": [2, 0, 4.5], "components": {"Light": {"range": 3, "color": "red"}}})");
    const Bitmap picture = Shoot();
    // 0.61 is about 2 m right of the middle, half a metre from the lamp. The dark place at 0.42 is
    // some 3.5 m from it, past the range of 3.
    EXPECT_EQ(HueAt(picture, 0.61f, 0.5f), "r");
    EXPECT_LT(BrightnessAt(picture, 0.42f, 0.5f), 0.01f);

    At<Environment>("Eye").fogColor = {0, 0, 1};
    At<Environment>("Eye").fogDensity = 0.5f;
    // Fog this dense replaces the red with its own blue over the 5 m to the wall.
    EXPECT_EQ(HueAt(Shoot(), 0.61f, 0.5f), "b");
}

TEST_F(ScenePictureTest, NormalMapsTiltRightWithRedAndUpWithGreen) {
    // A normal map stores each axis as (value + 1) / 2, so 0.9, 0.9, 0.7 reads as 0.8, 0.8, 0.4, a
    // lean to the right and up.
    ASSERT_TRUE(Bitmap(4, 4, Color{0.9f, 0.9f, 0.7f}).Write(Assets::Get().PathOf("tilt.png")));
    Open(Wall(R"({"normal": "tilt.png"})") + R"(, {"name": "Sun", "components": {"Light": {"kind": "Directional"}}})");
    const auto litFrom = [&](Vec3 side) {
        // Light travels away from the given side and only slightly forward. Such a grazing angle
        // makes the lean decide between bright and dark.
        At("Sun").SetRotation(LookRotation(axis::forward * 0.3f - side));
        return BrightnessAt(Shoot(), 0.5f, 0.5f);
    };
    EXPECT_GT(litFrom(axis::right), litFrom(-axis::right) + 0.4f);
    EXPECT_GT(litFrom(axis::up), litFrom(axis::down) + 0.4f);

    // A map that leans nowhere lights the wall as none does.
    ASSERT_TRUE(Bitmap(4, 4, Color{0.5f, 0.5f, 1}).Write(Assets::Get().PathOf("flat.png")));
    // Measures the wall without a map first, so that the flat one has something to match.
    At<MeshView>("Wall").OwnMaterial().normal = {};
    const float withoutMap = litFrom(axis::right);
    At<MeshView>("Wall").OwnMaterial().normal = Load<Texture>("flat.png");
    EXPECT_NEAR(litFrom(axis::right), withoutMap, 0.01f);
}

TEST_F(ScenePictureTest, MaterialsGlowByKeywordBlendAndShiftTheirTextures) {
    WriteFlag();
    Open(Wall(R"({"emission": "red"})") + R"(, {"name": "Glass", "position": [-1, 0, 2], "components": {"MeshView": {
        "mesh": "quad", "materials": [{"color": [0, 0, 1, 0.5], "blend": "Alpha", "unlit": true}]}}})");
    Material& wall = At<MeshView>("Wall").OwnMaterial();
    // A colour for the emission is not enough; it shows once the keyword is set.
    EXPECT_EQ(HueAt(Shoot(), 0.5f, 0.5f), "");
    wall.SetKeyword("_EMISSION", true);
    EXPECT_EQ(HueAt(Shoot(), 0.5f, 0.5f), "r");
    // The glass covers roughly 0.29 to 0.43 of the width, so this place sees red through blue,
    // while the middle sees the wall alone.
    EXPECT_EQ(HueAt(Shoot(), 0.36f, 0.5f), "rb");

    wall = {.albedo = Load<Texture>("flag.png"), .unlit = true};
    ExpectFlag(Shoot());
    // The negative scale swaps left and right, so green appears where red was.
    At("Wall").SetLocalScale({-10, 10, 10});
    EXPECT_EQ(HueAt(Shoot(), 0.4f, 0.3f), "g") << "a mirrored object still shows its front";
    // Half the tiling from an offset of 0.5 stretches one quarter of the flag over the whole wall,
    // its green one. The place checked next was blue until now.
    wall.tiling = {0.5f, 0.5f};
    wall.offset = {0.5f, 0};
    EXPECT_EQ(HueAt(Shoot(), 0.6f, 0.7f), "g");
}

TEST_F(ScenePictureTest, APictureThatNoSceneHoldsShowsAgainWhenASceneTakesItBack) {
    WriteFlag();
    const std::string flagged = Wall(R"({"albedo": "flag.png", "unlit": true})");
    Open(flagged);
    ExpectFlag(Shoot());
    // The scene between has no use for the flag, and a frame is drawn so that the renderer can
    // drop it. The third scene must not find a stale or missing texture.
    Open(Wall());
    Shoot();
    Open(flagged);
    ExpectFlag(Shoot());
}

TEST_F(ScenePictureTest, TextReadsTheRightWayRound) {
    // The sign is a block with its lower right quarter missing. Mirrored or upside down, the gap
    // would be in another corner.
    Open(R"({"name": "Sign", "position": [0, 0, 5], "components": {"WorldText": {"text": "▛", "size": 8}}})");
    const Bitmap picture = Shoot();
    EXPECT_EQ(HueAt(picture, 0.42f, 0.3f), "rgb");
    EXPECT_EQ(HueAt(picture, 0.58f, 0.3f), "rgb");
    EXPECT_EQ(HueAt(picture, 0.42f, 0.7f), "rgb");
    EXPECT_EQ(HueAt(picture, 0.58f, 0.7f), "");
}

TEST_F(ScenePictureTest, SkinsMoveWithTheirBones) {
    WriteAsset("rig.glb", ModelFile());
    // Makes the plate's material unlit, as there is no lamp in this scene.
    WriteAsset("materials/plate.json", R"({"unlit": true})");
    Open(R"({"template": "rig.glb", "position": [0, 0, 5], "rotation": [0, 180, 0], "scale": 3,
             "overrides": {"Rig/Plate": {"active": false}}})");
    EXPECT_EQ(HueAt(Shoot(), 0.54f, 0.42f), "rgb");
    // Only the bone moves. The skin has to leave 0.42 and appear at 0.82, which is 0.4 of the 10 m
    // height, so 4 m lower.
    At("rig/Rig/Bone").SetPosition({3, -4, 5});
    EXPECT_EQ(HueAt(Shoot(), 0.54f, 0.42f), "");
    EXPECT_EQ(HueAt(Shoot(), 0.54f, 0.82f), "rgb");
}

TEST_F(ScenePictureTest, AnOverlayCameraDrawsItsLayersOverTheWorld) {
    Open(Wall(R"({"color": "red", "unlit": true})") + R"(,
        {"name": "ArmsEye", "components": {"Camera": {"overlay": true}}},
        {"name": "Arm", "position": [0, 0, 9], "components": {"MeshView": {"mesh": "box",
            "materials": [{"color": "blue", "unlit": true}]}}})");
    const Layer arms{9};
    At("Arm").SetLayer(arms);
    // The arm stands at z = 9, behind the wall, so blue in the middle can come only from the
    // second camera. The mask keeps that camera from drawing the wall too.
    At<Camera>("ArmsEye").cullingMask = LayerMask::Of(arms);
    for (const int samples : {0, 4}) {
        Renderer::Get().quality.antialiasing = samples;
        EXPECT_EQ(HueAt(Shoot(), 0.5f, 0.5f), "b");
        // Beside the arm the wall must remain, so the overlay camera may not clear what was drawn
        // before it.
        EXPECT_EQ(HueAt(Shoot(), 0.4f, 0.5f), "r");
    }
}

TEST_F(ScenePictureTest, ACameraDrawsIntoItsTextureOnlyWhileThatIsSeen) {
    WriteFlag();
    WriteAsset("monitor.json", R"({"width": 64, "height": 64})");
    // The guard and its flag are 100 m up, out of the first camera's sight, so the flag can reach
    // the wall only by way of the texture.
    Open(Wall(R"({"albedo": "monitor.json", "unlit": true})") + R"(,
        {"name": "Guard", "position": [0, 100, 0], "components": {"Camera": {"target": "monitor.json"}},
         "children": [{"name": "Flag", "position": [0, 0, 1], "components": {"MeshView": {"mesh": "quad",
             "materials": [{"albedo": "flag.png", "unlit": true}]}}}]})");
    ExpectFlag(Shoot());
    At("Wall").SetActive(false);
    RunFrames(2);
    // Counted while the wall that shows the texture is hidden. If switching the guard off saves
    // nothing further, its camera had already stopped drawing.
    const int unseen = Renderer::Get().DrawCalls();
    At("Guard").SetActive(false);
    RunFrames();
    EXPECT_EQ(Renderer::Get().DrawCalls(), unseen);

    At("Wall").SetActive(true);
    // With the guard still off, the texture takes pixels of another size and the wall must show
    // them, yellow all over.
    Load<Texture>("monitor.json")->EditPixels() = Bitmap(8, 4, Color{1, 1, 0});
    EXPECT_EQ(HueAt(Shoot(), 0.5f, 0.5f), "rg");
}

TEST_F(ScenePictureTest, CopiesOfAMeshShareDrawCalls) {
    WriteAsset("plain.json", R"({"unlit": true})");
    // A material written in place is a material of each copy's own, and alike in all of them.
    for (const char* material : {R"("plain.json")", R"({"unlit": true})"}) {
        SCOPED_TRACE(material);
        std::string boxes = Wall();
        for (int i = 0; i < 100; ++i) {
            boxes += fmt::format(R"(, {{"name": "Box", "position": [{}, {}, 4], "scale": 0.3, "components": {{
                "MeshView": {{"mesh": "box", "materials": [{}]}}}}}})",
                                 (i % 10 - 4.5) * 0.8, (std::floor(i / 10.0) - 4.5) * 0.8, material);
        }
        Open(boxes);
        const Bitmap picture = Shoot();
        // A hundred boxes and a wall would need over a hundred calls if each were drawn by itself.
        EXPECT_LT(Renderer::Get().DrawCalls(), 10);
        for (const Ref<MeshView>& box : FindAllInScene<MeshView>()) {
            // The screen counts up from the bottom and pictures count down from the top, hence 1 -
            // y.
            const Vec2 place = Vec2(At<Camera>("Eye").WorldToScreen(box->Position())) / Window::Get().Size();
            // The wall is in the list too. It is lit by nothing, and its middle lies in a gap
            // between the boxes, so it reads black.
            EXPECT_EQ(HueAt(picture, place.x, 1 - place.y), box->Object().name == "Box" ? "rgb" : "");
        }
    }
}

TEST_F(ScenePictureTest, CopiesUnderTheirOwnLightsShareDrawCallsAndKeepTheirLight) {
    // Each box, farther off than a near one, has a lamp just in front of it that reaches no other.
    constexpr std::array<std::pair<const char*, const char*>, 3> hues{{{"red", "r"}, {"lime", "g"}, {"blue", "b"}}};
    std::string boxes;
    for (int i = 0; i < 20; ++i) {
        const int row = i / 5;
        // Five columns and four rows, 1.6 m apart. Box 7, for example, is in row 1 and column 2,
        // so at (0, -0.8), and 7 % 3 = 1 makes its lamp lime.
        const Vec2 place((i % 5 - 2) * 1.6f, (static_cast<float>(row) - 1.5f) * 1.6f);
        boxes += fmt::format(R"({}{{"name": "Box{}", "position": [{}, {}, 8], "scale": 0.5, "components": {{
            "MeshView": {{"mesh": "box", "materials": ["plain.json"]}}}}}},
            {{"name": "Lamp{}", "position": [{}, {}, 7.5], "components": {{
            "Light": {{"range": 0.6, "intensity": 4, "color": "{}"}}}}}})",
                             i == 0 ? "" : ",", i, place.x, place.y, i, place.x, place.y, hues[i % 3].first);
    }
    WriteAsset("plain.json", "{}");
    Open(boxes);
    const Bitmap picture = Shoot();
    const int drawCalls = Renderer::Get().DrawCalls();
    for (int i = 0; i < 20; ++i) {
        const Vec2 place =
            Vec2(At<Camera>("Eye").WorldToScreen(At(fmt::format("Box{}", i)).Position())) / Window::Get().Size();
        // If copies in one call shared one set of lights, neighbours would show each other's hue.
        EXPECT_EQ(HueAt(picture, place.x, 1 - place.y), hues[i % 3].second) << i;
    }

    for (int i = 0; i < 20; ++i) At<Light>(fmt::format("Lamp{}", i)).SetEnabled(false);
    Shoot();
    // The count is the same with the lamps off, so the lights did not split the batch.
    EXPECT_EQ(drawCalls, Renderer::Get().DrawCalls());
}

TEST_F(ScenePictureTest, PartsOfDifferentMeshesShareDrawCallsAndEachStaysItsOwn) {
    // Alike materials written in place, in a grid of 24 before the camera.
    constexpr int parts = 24;
    constexpr std::array meshes{"sphere", "cylinder", "quad", "box"};
    // Builds six columns by four rows, either all spheres or the four meshes in turn, with places
    // and materials the same in both.
    const auto grid = [&](bool mixed) {
        std::string objects;
        for (int i = 0; i < parts; ++i) {
            const int row = i / 6;
            objects += fmt::format(R"({}{{"name": "Part{}", "position": [{}, {}, 4], "scale": 0.5, "components": {{
                "MeshView": {{"mesh": "{}", "materials": [{{"unlit": true}}]}}}}}})",
                                   i == 0 ? "" : ",", i, (i % 6 - 2.5f) * 1.2f, (row - 1.5f) * 1.2f,
                                   mixed ? meshes[i % meshes.size()] : "sphere");
        }
        return objects;
    };
    const auto hueAt = [&](const Bitmap& picture, Vec3 position) {
        const Vec2 place = Vec2(At<Camera>("Eye").WorldToScreen(position)) / Window::Get().Size();
        return HueAt(picture, place.x, 1 - place.y);
    };
    const auto part = [&](int i) -> SceneObject& { return At(fmt::format("Part{}", i)); };

    Open(grid(false));
    Shoot();
    const int oneMesh = Renderer::Get().DrawCalls();
    Open(grid(true));
    Bitmap picture = Shoot();
    // Four kinds of mesh must cost no more than one kind did.
    EXPECT_EQ(Renderer::Get().DrawCalls(), oneMesh);
    for (int i = 0; i < parts; ++i) EXPECT_EQ(hueAt(picture, part(i).Position()), "rgb") << i;

    // One moves into a gap of the grid, one hides and one turns red, while the others stay as they were.
    const Vec3 before = part(1).Position();
    // Half of the 1.2 m spacing in both directions is the centre between four parts.
    part(1).SetPosition(before + Vec3(0.6f, 0.6f, 0));
    part(2).SetActive(false);
    // Its material now differs from the others, which accounts for the one extra draw call at the
    // end.
    part(3).Find<MeshView>()->OwnMaterial().color = Color{1, 0, 0};
    picture = Shoot();
    EXPECT_EQ(hueAt(picture, before), "");
    EXPECT_EQ(hueAt(picture, part(1).Position()), "rgb");
    EXPECT_EQ(hueAt(picture, part(2).Position()), "");
    EXPECT_EQ(hueAt(picture, part(3).Position()), "r");
    for (int i = 4; i < parts; ++i) EXPECT_EQ(hueAt(picture, part(i).Position()), "rgb") << i;
    EXPECT_EQ(Renderer::Get().DrawCalls(), oneMesh + 1);
}

TEST_F(ScenePictureTest, ABundledPartLetsGoOfItsMeshWhenItShowsAnotherOrIsDestroyed) {
    // Alike materials, so that the cylinders share a bundle with the spheres.
    std::string objects;
    for (int i = 0; i < 6; ++i) {
        objects += fmt::format(R"({}{{"name": "Part{}", "position": [{}, 0, 4], "scale": 0.5, "components": {{
            "MeshView": {{"mesh": "{}", "materials": [{{"unlit": true}}]}}}}}})",
                               i == 0 ? "" : ",", i, (i - 2.5f) * 1.2f, i < 2 ? "cylinder" : "sphere");
    }
    Open(objects);
    Shoot();
    const Mesh& cylinder = *Load<Mesh>("cylinder");
    // Counts the owners through a weak pointer, so that asking does not add one.
    const auto holders = [&] { return cylinder.weak_from_this().use_count(); };
    const long drawn = holders();

    MeshView& swapped = At<MeshView>("Part0");
    // Sets the mesh by its name through the type's description, while the view is already part of
    // a bundle.
    swapped.GetType().FindValue("mesh")->set(&swapped, Source(Json("box"), "test"));
    const Vec2 place = Vec2(At<Camera>("Eye").WorldToScreen(swapped.Position())) / Window::Get().Size();
    EXPECT_EQ(HueAt(Shoot(), place.x, 1 - place.y), "rgb");
    EXPECT_EQ(holders(), drawn - 2);  // Neither the view nor its seat holds the cylinder.

    At("Part1").Destroy();
    Shoot();
    // The destroyed part gives up its two holds as well, the view's and the seat's.
    EXPECT_EQ(holders(), drawn - 4);
}

TEST_F(ScenePictureTest, ManyCopiesOfALargePartAreDrawnAsCopiesOfItsMeshAndKeptOnce) {
    const auto row = [](int parts) {
        std::string objects;
        for (int i = 0; i < parts; ++i) {
            objects += fmt::format(R"({}{{"name": "Part{}", "position": [{}, 0, 6], "scale": 0.3, "components": {{
                "MeshView": {{"mesh": "sphere", "materials": [{{"unlit": true}}]}}}}}})",
                                   i == 0 ? "" : ",", i, (i - 9.5f) * 0.4f);
        }
        return objects;
    };
    const Mesh& sphere = *Load<Mesh>("sphere");
    const auto holders = [&] { return sphere.weak_from_this().use_count(); };

    Open(row(2));
    Shoot();
    // What is left are the holders outside the scene, the same for either row.
    const long others = holders() - 4;  // Each of the two views holds it, and so does each one's seat in a bundle.
    Open(row(20));
    const Bitmap picture = Shoot();
    // With a seat for each part there would be 40 more holders, not 20. The many copies are thus
    // drawn without being built into a bundle.
    EXPECT_EQ(holders(), others + 20);  // The views alone.
    for (int i = 0; i < 20; ++i) {
        const Vec2 place =
            Vec2(At<Camera>("Eye").WorldToScreen(At(fmt::format("Part{}", i)).Position())) / Window::Get().Size();
        EXPECT_EQ(HueAt(picture, place.x, 1 - place.y), "rgb") << i;
    }
}

TEST_F(ScenePictureTest, ResizingKeepsThePicture) {
    WriteFlag();
    Open(Wall(R"({"albedo": "flag.png", "unlit": true})"));
    // Sizes with other proportions, an odd one among them. Places are fractions, and the camera
    // keeps its height of view, so the same three points still hit the flag.
    for (const Resolution size : {Resolution{640, 480}, Resolution{333, 201}, Resolution{1280, 720}}) {
        Window::Get().SetResolution(size, ScreenMode::Windowed);
        const Bitmap picture = Shoot();
        EXPECT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(size.width, size.height));
        ExpectFlag(picture);
    }
}

TEST_F(ScenePictureTest, AShaderThatDoesNotCompileIsAnErrorThatNamesIt) {
    WriteAsset("shaders/broken.frag", "void main() { nonsense }");
    Open(Wall(R"({"shader": "broken"})"));
    // Opening the scene passes; the error comes with the first frame, when the shader is needed,
    // and must name the file.
    EXPECT_THAT([&] { RunFrames(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("broken.frag")));
}

}  // namespace
}  // namespace engine
