/*
 * Checks post effects, custom passes, quality settings, the overlay and screenshots by comparing
 * pictures. The fixture opens one scene and keeps a picture of it without effects as plain. A test
 * then changes something, shoots again and counts the pixels that differ from plain: many while
 * the change is on, none once it is undone. Places on the evenly coloured wall serve as points
 * that blur and occlusion should leave alone.
 */
#include "engine/render/material.h"
#include "engine/render/post_pass.h"
#include "engine/render/post_volume.h"
#include "picture_test.h"

namespace engine {
namespace {

/// Draws its material's passes one after the other.
struct Passes : Component, PostPass {
    // Each pass reads what the one before it drew, so the order of numbers matters. With no
    // numbers the source is returned untouched.
    PostImage Render(PostCanvas& canvas, PostImage source) override {
        for (const int pass : numbers) source = canvas.Draw(source, material, pass, source.width, source.height);
        return source;
    }

    Material material;
    std::vector<int> numbers;
};

/// A coloured corner with a textured floor and a bright lamp.
class EffectsPictureTest : public PictureTest {
protected:
    EffectsPictureTest() {
        OpenScene(R"([
            {"name": "Eye", "position": [0, 1.5, 0], "rotation": [20, 0, 3], "components": {"Camera": {}, "PostVolume": {},
                "Environment": {"skyLight": "white", "groundLight": "gray"}}},
            {"name": "Floor", "scale": [20, 0.1, 20], "components": {"MeshView": {"mesh": "box",
                "materials": [{"albedo": "textures/tiles_checked.png"}]}}},
            {"name": "Wall", "position": [0, 0, 4], "scale": [20, 20, 0.1], "components": {"MeshView": {"mesh": "box",
                "materials": [{"color": [0.8, 0.3, 0.2]}]}}},
            {"name": "Lamp", "position": [1, 1, 3], "scale": 0.3, "components": {"MeshView": {"mesh": "sphere",
                "materials": [{"emission": "white", "emissionStrength": 8, "keywords": ["_EMISSION"]}]}}}])");
        // Taken before any test touches the profile. A test that moves the camera has to take it
        // anew.
        plain = Shoot();
    }

    static PostProfile& Profile() { return At<PostVolume>("Eye").OwnProfile(); }

    // About 0.35 percent of the 320 x 180 = 57600 pixels.
    static constexpr int plainlyVisible = 200;  ///< Pixels.
    Bitmap plain;
};

TEST_F(EffectsPictureTest, EachEffectChangesThePictureOnlyWhileItIsOn) {
    // Takes a pointer to the profile's member, so one check serves effects of different types.
    // Each effect stays in the profile switched off, so later checks also show that the earlier
    // ones leave no trace.
    const auto check = [&](const char* name, auto PostProfile::*effect, auto settings) {
        Profile().*effect = settings;
        EXPECT_GT(Difference(Shoot(), plain), plainlyVisible) << name;
        (Profile().*effect)->enabled = false;
        EXPECT_EQ(Difference(Shoot(), plain), 0) << name;
    };
    check("saturation", &PostProfile::colorGrading, ColorGrading{.saturation = -50});
    check("bloom", &PostProfile::bloom, Bloom{});
    check("occlusion", &PostProfile::ambientOcclusion, AmbientOcclusion{});
    check("grain", &PostProfile::grain, SimpleEffect{.intensity = 0.5f});
    check("aberration", &PostProfile::chromaticAberration, SimpleEffect{.intensity = 1});
    check("vignette", &PostProfile::vignette, SimpleEffect{.intensity = 0.4f});
}

TEST_F(EffectsPictureTest, GreyIsGreyAndOcclusionSparesFlatSurfaces) {
    Profile().ambientOcclusion.emplace();
    const Bitmap occluded = Shoot();
    // A spot on the wall, one on the floor and one at the picture's very edge, where samples taken
    // around it would fall outside.
    for (const Vec2& flat : {Vec2(0.3f, 0.1f), Vec2(0.5f, 0.85f), Vec2(0.999f, 0.9f)}) {
        EXPECT_NEAR(BrightnessAt(occluded, flat.x, flat.y), BrightnessAt(plain, flat.x, flat.y), 0.015f);
    }
    Profile().colorGrading = {.saturation = -100};
    const Color wall = ColorAt(Shoot(), 0.3f, 0.1f);
    // The wall's red is four times its blue, so near equality shows that the colour is gone.
    EXPECT_NEAR(wall.r, wall.b, 0.005f);
}

TEST_F(EffectsPictureTest, MotionBlurShowsOnlyWhileTheCameraMoves) {
    Profile().motionBlur.emplace();
    const Quat rotation = At("Eye").Rotation();
    // The camera is turned away for one frame and back before the shot. The picture is then taken
    // from the same pose as plain, so any difference comes from the movement and not from the
    // view.
    At("Eye").SetRotation(AngleAxis(10, axis::up) * rotation);
    RunFrames();
    At("Eye").SetRotation(rotation);
    EXPECT_GT(Difference(Shoot(), plain), plainlyVisible);
    // The camera has now stood still for a frame, and no blur may linger.
    EXPECT_EQ(Difference(Shoot(), plain), 0);
}

TEST_F(EffectsPictureTest, TheGamesOwnPassesBlurAndBleed) {
    Passes& passes = At("Eye").Add<Passes>();
    passes.material.shader = "blur";
    passes.material.SetVector("_Parameter", {3, -3, 0, 0});
    // Two chains that share pass 0 as their first step.
    for (const std::vector<int>& numbers : {std::vector{0, 1, 2}, std::vector{0, 3, 4}}) {
        passes.numbers = numbers;
        const Bitmap blurred = Shoot();
        EXPECT_GT(Difference(blurred, plain), plainlyVisible);
        // Blurring an even colour gives the same colour, so a change here would mean that the
        // passes lose or add light.
        EXPECT_NEAR(BrightnessAt(blurred, 0.3f, 0.1f), BrightnessAt(plain, 0.3f, 0.1f), 0.01f);
    }

    passes.numbers = {0};
    // Replaces the whole material, so the blur's parameter goes too.
    passes.material = {.shader = "blood"};
    passes.material.SetTexture("_BloodTex", std::make_shared<Texture>(Bitmap(2, 2, Color{1, 0, 0})));
    // With no _BloodAmount set the pass must hand the picture on as it was.
    EXPECT_EQ(Difference(Shoot(), plain), 0);
    passes.material.SetFloat("_BloodAmount", 1);
    // The lower left corner turns red.
    EXPECT_EQ(HueAt(Shoot(), 0.02f, 0.98f), "r");
    passes.SetEnabled(false);
    EXPECT_EQ(Difference(Shoot(), plain), 0);
}

TEST_F(EffectsPictureTest, QualitySettingsTakeEffectAtOnceAndCanBeUndone) {
    At("Eye").SetPosition({0, 0.4f, 0});  // Near enough to the floor to need its texture in full.
    plain = Shoot();
    for (const Quality& quality :
         {Quality{.antialiasing = 2}, Quality{.antialiasing = 8}, Quality{.textureLimit = 3}}) {
        Renderer::Get().quality = quality;
        EXPECT_GT(Difference(Shoot(), plain), 50) << quality.antialiasing << " samples";
        // Everything but vertical sync returns to its default, and the picture must return with
        // it.
        Renderer::Get().quality = {.verticalSync = false};
        EXPECT_EQ(Difference(Shoot(), plain), 0);
    }
}

TEST_F(EffectsPictureTest, TheOverlayIsUprightClippedAndCanBlurWhatIsBehindIt) {
    Bitmap stripes(1, 2, Color{0, 0, 1});
    // Turns the upper of the two pixels from blue to green, so a flipped image would show.
    std::swap(stripes.Pixel(0, 0)[1], stripes.Pixel(0, 0)[2]);
    const auto texture = std::make_shared<Texture>(stripes);
    Overlay& overlay = Overlay::Get();
    const Vec2 screen = Window::Get().Size();
    // The overlay counts from the bottom left, so this fills the lower left quarter, which begins
    // at 0.5 in picture fractions. It is given a bare pointer, so the texture has to live until
    // the capture.
    overlay.Add({{0, 0}, screen / 2.f},
                {.texture = texture.get(), .clip = Overlay::Area{{0, 0}, {screen.x / 4, screen.y}}});
    Bitmap picture = *Renderer::Get().Capture();
    EXPECT_EQ(HueAt(picture, 0.1f, 0.55f), "g");
    EXPECT_EQ(HueAt(picture, 0.1f, 0.95f), "b");
    // Half the height times the quarter of the width left by the clip is an eighth of the screen,
    // 7200 pixels. An exact count shows that nothing is drawn outside the clip.
    EXPECT_EQ(Difference(picture, plain), screen.x * screen.y / 8);

    Material frosted;
    frosted.SetFloat("_BlurSize", 5);
    overlay.Clear();
    overlay.Add({{0, 0}, screen}, {.material = &frosted});
    picture = *Renderer::Get().Capture();
    EXPECT_GT(Difference(picture, plain), plainlyVisible);
    // The wall behind the frosted pane keeps its colour, so the pane shows the scene and does not
    // cover it.
    EXPECT_NEAR(ColorAt(picture, 0.3f, 0.1f).g, ColorAt(plain, 0.3f, 0.1f).g, 0.02f);
}

TEST_F(EffectsPictureTest, AScreenshotIsTheFramesPicture) {
    Renderer::Get().SaveScreenshot(folder.path / "shots/one.png");
    RunFrames(2);
    // Compares every byte, stricter than Difference, which overlooks small deviations.
    EXPECT_EQ(Bitmap::Read(folder.path / "shots/one.png").pixels, plain.pixels);
}

}  // namespace
}  // namespace engine
