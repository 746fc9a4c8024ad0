/*
 * Checks playback by sound level and by time. The loopback tests render the mix into memory and
 * compare the channels after moving objects or changing settings; the silent ones run without an
 * output and follow the source's clock and its playing state. Both use one scene with a listener
 * and a looping source three units to its right.
 */
#include "engine/audio/sound_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr const char* earsAndRadio = R"([
    {"name": "Ears", "components": {"SoundListener": {}}},
    {"name": "Radio", "position": [3, 0, 0],
     "components": {"SoundSource": {"clip": "sounds/static.ogg", "loop": true, "playOnEnable": true}}}])";

class LoopbackTest : public EngineTest {
protected:
    // Loopback output lets the test pull samples with Render, at its own pace, in place of a sound
    // device.
    LoopbackTest() : EngineTest({.sound = SoundOutput::Loopback}) { OpenScene(earsAndRadio); }

    /// The level of the left and right channels, once the mixer has eased into this frame's settings.
    Vec2 Loudness() {
        // The order matters: a frame hands changed positions and volumes to the mixer, the first
        // render is thrown away while levels glide to them, and the second is measured. The result
        // is the root mean square per channel, x for left and y for right.
        RunFrames();
        Audio::Get().Render(0.1f);
        const std::vector<Vec2> samples = Audio::Get().Render(0.3f);
        Vec2 energy;
        for (const Vec2& sample : samples) energy += sample * sample;
        return glm::sqrt(energy / static_cast<float>(samples.size()));
    }
};

TEST_F(LoopbackTest, ASoundComesFromItsSideAndFadesWithDistance) {
    const Vec2 onTheRight = Loudness();
    EXPECT_GT(onTheRight.y, 3 * onTheRight.x);
    // Turning the listener around, with the radio left in place, swaps the sides.
    At("Ears").SetEulerAngles({0, 180, 0});
    const Vec2 onTheLeft = Loudness();
    EXPECT_GT(onTheLeft.x, 3 * onTheLeft.y);

    // Five times as far away; the listener still faces backwards, so the left channel remains the
    // loud one.
    At("Radio").SetPosition({15, 0, 0});
    EXPECT_LT(Loudness().x, onTheLeft.x / 3);
    // With no spatial blend, neither distance nor side counts: the level comes back although the
    // radio is still far off, and the channels agree within five percent.
    At<SoundSource>("Radio").spatialBlend = 0;
    const Vec2 flat = Loudness();
    EXPECT_GT(flat.x, onTheLeft.x / 2);
    EXPECT_NEAR(flat.x, flat.y, flat.x / 20);
}

TEST_F(LoopbackTest, PauseAndMasterVolumeSilenceIt) {
    constexpr float silence = 1e-4f;
    At<SoundSource>("Radio").Pause();
    EXPECT_LT(Loudness().y, silence);
    At<SoundSource>("Radio").Play();
    // Ten times the threshold leaves a clear gap between heard and silent.
    EXPECT_GT(Loudness().y, 10 * silence);
    Audio::Get().masterVolume = 0;
    EXPECT_LT(Loudness().y, silence);
}

using SilentTest = EngineTest;

TEST_F(SilentTest, SoundsKeepTheirLengthWithoutADeviceAndWhileTheGameIsPaused) {
    OpenScene(earsAndRadio);
    SoundSource& radio = At<SoundSource>("Radio");
    const float length = radio.clip->Length();
    SetTimeScale(0);
    RunSeconds(1.5f * length);
    // The source loops, so after one and a half lengths it stands at half, even with game time
    // stopped.
    EXPECT_NEAR(radio.Time(), length / 2, 0.05);

    // The looping sound has to stop first, or IsPlaying would stay true after the one-shot ends.
    radio.Stop();
    radio.pitch = 2;
    radio.PlayOneShot(radio.clip);
    // At pitch 2 the clip lasts half its length: still playing at 0.4, over at 0.6. That it ends
    // at all shows that a one-shot ignores the source's loop setting.
    RunSeconds(0.4f * length);
    EXPECT_TRUE(radio.IsPlaying());
    RunSeconds(0.2f * length);
    EXPECT_FALSE(radio.IsPlaying());
}

TEST_F(SilentTest, ADamagedSoundIsNamed) {
    // Half of a real file starts out valid and then breaks off, which a check of its first bytes
    // alone would miss.
    const std::string whole = Assets::Get().ReadBytes("sounds/static.ogg");
    WriteAsset("cut.ogg", whole.substr(0, whole.size() / 2));
    WriteAsset("junk.ogg", "junk");
    for (const char* name : {"cut.ogg", "junk.ogg", "absent.ogg"}) {
        EXPECT_THAT([name] { Load<AudioClip>(name); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace engine
