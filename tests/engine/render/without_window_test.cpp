/*
 * Checks camera geometry, visibility callbacks, materials, model placement, particles, font
 * atlases and load errors by reading engine state back instead of comparing drawn images. The
 * scene tests open a scene from inline JSON, fetch components by object path and run frames or
 * seconds wherever the state depends on time. The font and picture tests load assets directly and
 * open no scene. Assets have to be written before the scene or load that names them.
 */
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "support/engine_test.h"
#include "support/model_file.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using RenderStateTest = EngineTest;

// Keeps every call in order, so that a missing or repeated one shows, not just the last state.
struct Watcher : Component, VisibilityListener {
    void OnVisibilityChanged(bool visible) override { changes.push_back(visible); }
    std::vector<bool> changes;
};

TEST_F(RenderStateTest, RaysScreenPointsAndFrustumAgree) {
    OpenScene(R"([{"name": "Eye", "position": [1, 2, 3], "rotation": [0, 90, 0],
                   "components": {"Camera": {"fieldOfView": 90, "farClip": 50}}}])");
    const Camera& camera = At<Camera>("Eye");
    const Vec2 screen = Window::Get().Size();
    // A yaw of 90 degrees makes the camera look along +x. The field of view is vertical, so the
    // top edge lies 45 degrees up.
    EXPECT_LT(Distance(camera.ViewportRay({0.5f, 1}).direction, Normalized(Vec3(1, 1, 0))), 1e-5f);

    // Seen from (1, 2, 3) this is 10 ahead, 5 up and 2 to the right, since right is -z here. At
    // depth 10 the view reaches 10 above its middle, so 5 up lands at 0.75 of the height and 2
    // right at a tenth of the height from the middle. The z that comes back is the depth.
    const Vec3 rightAndUp(11, 7, 1);
    const Vec3 onScreen = camera.WorldToScreen(rightAndUp);
    EXPECT_LT(Distance(onScreen, {screen.x / 2 + screen.y / 10, screen.y * 0.75f, 10}), 0.01f);
    EXPECT_LT(Angle(camera.ScreenRay(onScreen).direction, rightAndUp - camera.Position()), 0.05f);

    EXPECT_TRUE(camera.ViewFrustum().Contains(rightAndUp));
    // In turn: behind the camera, 59 ahead with the far plane at 50, 10.1 up where the view ends
    // at 10, and 27 to the left at depth 10.
    for (const Vec3& outside : {Vec3(-5, 2, 3), Vec3(60, 2, 3), Vec3(11, 12.1f, 3), Vec3(11, 2, 30)}) {
        EXPECT_FALSE(camera.ViewFrustum().Contains(outside));
    }
}

TEST_F(RenderStateTest, ListenersHearWhenTheirObjectEntersAndLeavesEveryView) {
    TypeRegistry::Get().Add<Watcher>();
    OpenScene(R"([{"name": "Eye", "components": {"Camera": {}}},
                  {"name": "Room", "position": [0, 0, 5], "components": {"MeshView": {"mesh": "box"}, "Watcher": {}}}])");
    RunFrames(2);
    At("Eye").SetEulerAngles({0, 180, 0});
    RunFrames(2);
    At("Eye").SetEulerAngles({});
    RunFrames(2);
    At<Camera>("Eye").cullingMask = {};
    RunFrames(2);
    // Two frames follow each step but only four entries appear, so frames without a change report
    // nothing, and clearing the mask counts as leaving the view.
    EXPECT_THAT(At<Watcher>("Room").changes, ElementsAre(true, false, true, false));
}

TEST_F(RenderStateTest, ChangingAViewsMaterialLeavesTheOthersAlone) {
    WriteAsset("lamp.json", R"({"emission": [1, 0, 0]})");
    OpenScene(R"([{"name": "A", "components": {"MeshView": {"mesh": "box", "materials": ["lamp.json"]}}},
                  {"name": "B", "components": {"MeshView": {"mesh": "box", "materials": ["lamp.json"]}}}])");
    MeshView& a = At<MeshView>("A");
    // The first use gives A a copy of its own, which it draws with from then on; the shared
    // material stays as loaded and still reaches B.
    a.OwnMaterial().SetColor("_EmissionColor", colors::white);
    a.SharedMaterial()->tiling = {2, 2};
    EXPECT_EQ(a.GetMaterial().emission, colors::white);
    EXPECT_EQ(At<MeshView>("B").GetMaterial().emission, (Color{1, 0, 0}));
    EXPECT_EQ(At<MeshView>("B").GetMaterial().tiling, Vec2(2));

    // Setting a material drops A's copy, so the next own material starts from the shared red and
    // not from white.
    a.SetMaterial(a.SharedMaterial());
    EXPECT_EQ(a.OwnMaterial().emission, (Color{1, 0, 0}));
}

TEST_F(RenderStateTest, AModelIsPlacedAsATemplateAndItsSkinFollowsItsBones) {
    WriteAsset("rig.glb", ModelFile());
    WriteAsset("materials/plate.json", R"({"roughness": 0.25})");
    OpenScene(R"([{"template": "rig.glb", "position": [0, 10, 0]}])");
    EXPECT_EQ(At<MeshView>("rig/Rig/Plate").GetMaterial().roughness, 0.25f);
    EXPECT_EQ(At<MeshView>("rig/Rig/Plate").WorldBounds().min, Vec3(-3, 10, 0));

    // Positions are in world space: the bone leaves the height of 10 that the model was placed at,
    // and the skin's bounds must go with it.
    At("rig/Rig/Bone").SetPosition({50, 0, 0});
    const Bounds skin = At<MeshView>("rig/Rig/Skin").WorldBounds();
    EXPECT_TRUE(skin.Contains({51, 1, 0}));
    EXPECT_FALSE(skin.Contains({0, 10, 0}));
}

TEST_F(RenderStateTest, ParticlesRunOnScaledTimeAndOutliveAStop) {
    OpenScene(R"([{"name": "Foam", "components": {"ParticleEmitter": {"rate": 20, "burst": 5, "lifetime": [2, 2]}}}])");
    ParticleEmitter& foam = At<ParticleEmitter>("Foam");
    RunSeconds(1.02f);
    // The burst of 5 plus 20 per second for 1.02 seconds; the extra 0.02 keeps the twentieth
    // particle clear of rounding.
    EXPECT_EQ(foam.ParticleCount(), 25);
    foam.Stop();
    SetTimeScale(0);
    // Longer than the lifetime of 2, so particles that aged in real time would be gone.
    RunSeconds(3);
    EXPECT_EQ(foam.ParticleCount(), 25);
    SetTimeScale(1);
    RunSeconds(2.1f);
    EXPECT_EQ(foam.ParticleCount(), 0);
}

TEST_F(RenderStateTest, GlyphsKeepTheirPicturesWhenTheAtlasOverflows) {
    Font& font = *Load<Font>("DejaVuSans");
    const Font::Glyph first = font.GlyphFor(U'Ж', 200);
    // Sums the alpha inside the first glyph's rectangle, turning its atlas fractions into pixels.
    // Clearing or repacking that atlas would change the sum.
    const auto ink = [&] {
        const Bitmap& atlas = first.atlas->Pixels();
        int sum = 0;
        for (int y = 0; y < first.size.y; ++y) {
            for (int x = 0; x < first.size.x; ++x) {
                sum += atlas.Pixel(x + first.uvTopLeft.x * atlas.width, y + first.uvTopLeft.y * atlas.height)[3];
            }
        }
        return sum;
    };
    const int before = ink();
    for (char32_t character = U'!'; character <= U'z'; ++character) font.GlyphFor(character, 250);
    EXPECT_NE(font.GlyphFor(U'z', 250).atlas, first.atlas);
    EXPECT_GT(before, 0);
    EXPECT_EQ(ink(), before);
    EXPECT_LT(font.Kerning(U'A', U'V', 100), 0);
}

TEST_F(RenderStateTest, MissingOrDamagedPicturesAndFontsAreErrorsThatNameTheFile) {
    ASSERT_TRUE(Bitmap(64, 64, colors::white).Write(Assets::Get().PathOf("good.png")));
    const std::string good = Assets::Get().ReadBytes("good.png");
    std::string flipped = good;
    // One changed bit leaves the length as it was, so the damage shows only in the content.
    flipped[good.size() / 2] ^= 1;
    EXPECT_THAT([] { Load<Texture>("bad.png"); }, ThrowsMessage<ContentError>(HasSubstr("bad.png")));
    for (const std::string& bytes : {std::string(), good.substr(0, good.size() - 20), flipped}) {
        WriteAsset("bad.png", bytes);
        WriteAsset("bad.ttf", bytes);
        EXPECT_THAT([] { Load<Texture>("bad.png"); }, ThrowsMessage<ContentError>(HasSubstr("bad.png")));
        EXPECT_THAT([] { Load<Font>("bad.ttf"); }, ThrowsMessage<ContentError>(HasSubstr("bad.ttf")));
    }
}

}  // namespace
}  // namespace engine
