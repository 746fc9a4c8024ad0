#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/model/bitmap.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

/// Reads the pictures or the sound of a video file, one block after another.
class Decoder {
public:
    enum class Track { Pictures, Sound };

    /// Throws a `ContentError` when the file cannot be used. One that lacks the track has no blocks.
    Decoder(std::string name, Track track);

    bool HasTrack() const { return codec != nullptr; }
    double Length() const;
    double FrameRate() const;
    int SampleRate() const;

    /// False at the end of the file, and where it is damaged.
    bool Next();
    /// Goes back to the last key frame at or before this time.
    void Seek(double seconds);

    /// Of the current block.
    double Time() const;
    /// Scaled to the size of `picture`.
    void CopyPicture(Bitmap& picture);
    /// Mixed down to one channel.
    void AppendSamples(std::vector<float>& samples) const;

private:
    struct Release {
        void operator()(AVFormatContext* owned) const;
        void operator()(AVCodecContext* owned) const;
        void operator()(AVPacket* owned) const;
        void operator()(AVFrame* owned) const;
        void operator()(SwsContext* owned) const;
    };

    std::string name;
    std::unique_ptr<AVFormatContext, Release> format;
    std::unique_ptr<AVCodecContext, Release> codec;
    std::unique_ptr<AVPacket, Release> packet;
    std::unique_ptr<AVFrame, Release> block;
    std::unique_ptr<SwsContext, Release> scaler;
    int stream = 0;
};

}  // namespace engine
