/*
 * Checks that a video keeps time with its sound, that seeking gives the same picture as playing,
 * and that unreadable clips are reported by name. The first test notes a frame and its pixels at a
 * pause, plays to the end and then seeks back to compare.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using VideoTest = EngineTest;

TEST_F(VideoTest, SeekingShowsTheFrameThatPlayingReached) {
    OpenScene(R"([{"name": "Set", "components": {
        "SoundSource": {}, "VideoPlayer": {"clip": "video/hallway.webm", "speaker": "."}}}])");
    VideoPlayer& player = At<VideoPlayer>("Set");
    player.target = Texture::Blank(50, 40);
    const auto picture = [&player] { return player.target->Pixels().pixels; };

    player.Play();
    RunSeconds(3);
    EXPECT_NEAR(player.speaker->Time(), player.Time(), 0.05);
    player.Pause();
    RunSeconds(1);
    EXPECT_NEAR(player.Time(), 3, 0.05);
    const int64_t frame = player.Frame();
    const auto reached = picture();

    player.Play();
    // Three seconds have already played, so a further full length surely passes the end.
    RunSeconds(static_cast<float>(player.Clip()->length));
    EXPECT_FALSE(player.IsPlaying() || player.speaker->IsPlaying());
    EXPECT_TRUE(picture() != reached);

    player.Stop();
    player.SeekFrame(frame);
    // Shows the sought frame without playing.
    player.Prepare();
    RunFrames();
    EXPECT_EQ(player.Frame(), frame);
    EXPECT_TRUE(picture() == reached);
}

TEST_F(VideoTest, ADamagedVideoIsNamed) {
    WriteAsset("cut.webm", Assets::Get().ReadBytes("video/hallway.webm").substr(0, 300));
    // A clip cut to 300 bytes, a file of another kind and a missing one.
    for (const char* name : {"cut.webm", "sounds/static.ogg", "absent.webm"}) {
        EXPECT_THAT([name] { Load<VideoClip>(name); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace engine
