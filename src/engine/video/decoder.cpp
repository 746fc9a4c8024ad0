/*
 * Wraps FFmpeg to decode one track of a WebM file. The constructor opens the file and the codec;
 * each Next then replaces the current block, which Time, CopyPicture and AppendSamples read, so
 * they need a Next that returned true. Without the track there is no codec, and HasTrack must be
 * checked before asking for rates or seeking.
 */
#include "engine/video/decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/scene/assets.h"

namespace engine {

void Decoder::Release::operator()(AVFormatContext* owned) const {
    // FFmpeg's freeing calls take the address of a pointer and null it; here that is only the
    // parameter's copy.
    avformat_close_input(&owned);
}
void Decoder::Release::operator()(AVCodecContext* owned) const {
    avcodec_free_context(&owned);
}
void Decoder::Release::operator()(AVPacket* owned) const {
    av_packet_free(&owned);
}
void Decoder::Release::operator()(AVFrame* owned) const {
    av_frame_free(&owned);
}
void Decoder::Release::operator()(SwsContext* owned) const {
    sws_freeContext(owned);
}

Decoder::Decoder(std::string file, Track track)
    : name(std::move(file)), packet(av_packet_alloc()), block(av_frame_alloc()) {
    const auto check = [this](int status) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        // A throw from the constructor leaks nothing, for the members already built release what
        // they own.
        if (status < 0) throw ContentError(name, av_make_error_string(reason, sizeof reason, status));
    };
    // This setting holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);

    AVFormatContext* opened = nullptr;
    // The prefix keeps FFmpeg from taking a path with a colon, such as one with a drive letter,
    // for a protocol.
    const std::string address = "file:" + Assets::Get().PathOf(name).string();
    check(avformat_open_input(&opened, address.c_str(), av_find_input_format("webm"), nullptr));
    // Owned only from here on: when opening fails, FFmpeg frees the context itself.
    format.reset(opened);
    check(avformat_find_stream_info(format.get(), nullptr));

    const AVCodec* kind = nullptr;
    const AVMediaType type = track == Track::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    stream = av_find_best_stream(format.get(), type, -1, -1, &kind, 0);
    // A missing track is not an error, but one for which there is no decoder throws below.
    if (stream == AVERROR_STREAM_NOT_FOUND) return;
    check(stream);
    codec.reset(avcodec_alloc_context3(kind));
    check(avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar));
    check(avcodec_open2(codec.get(), kind, nullptr));
}

double Decoder::Length() const {
    // The duration is in millionths of a second, so 2500000 is 2.5 seconds.
    return static_cast<double>(format->duration) / AV_TIME_BASE;
}

double Decoder::FrameRate() const {
    return av_q2d(av_guess_frame_rate(format.get(), format->streams[stream], nullptr));
}

int Decoder::SampleRate() const {
    return codec->sample_rate;
}

bool Decoder::Next() {
    if (!HasTrack()) return false;
    int status;
    // EAGAIN means that the codec wants more input. Once drained, it reports the end of the file
    // instead, which ends the loop.
    while ((status = avcodec_receive_frame(codec.get(), block.get())) == AVERROR(EAGAIN)) {
        // At the end of the file, no packet asks the codec for what it still holds.
        const bool ended = av_read_frame(format.get(), packet.get()) < 0;
        if (ended || packet->stream_index == stream) avcodec_send_packet(codec.get(), ended ? nullptr : packet.get());
        av_packet_unref(packet.get());
    }
    return status == 0;
}

void Decoder::Seek(double seconds) {
    av_seek_frame(format.get(), stream, std::llround(seconds / av_q2d(format->streams[stream]->time_base)),
                  AVSEEK_FLAG_BACKWARD);
    // Drops the blocks from before the jump, and lets a codec that has reached the end take
    // packets again.
    avcodec_flush_buffers(codec.get());
}

double Decoder::Time() const {
    return block->best_effort_timestamp * av_q2d(format->streams[stream]->time_base);
}

void Decoder::CopyPicture(Bitmap& picture) {
    // The old scaler is handed over with release because this call either returns it again or
    // frees it for a new one.
    scaler.reset(sws_getCachedContext(scaler.release(), block->width, block->height,
                                      static_cast<AVPixelFormat>(block->format), picture.width, picture.height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw ContentError(name, "its pictures cannot be converted");
    // The scaler may write a little past the end of a row, so it gets a padded picture of its own making.
    const std::unique_ptr<AVFrame, Release> scaled(av_frame_alloc());
    if (sws_scale_frame(scaler.get(), scaled.get(), block.get()) < 0)
        throw ContentError(name, "its pictures cannot be converted");
    // An alignment of 1 packs the rows without gaps, as the bitmap holds them.
    av_image_copy_to_buffer(reinterpret_cast<uint8_t*>(picture.pixels.data()), std::span(picture.pixels).size_bytes(),
                            scaled->data, scaled->linesize, AV_PIX_FMT_RGBA, picture.width, picture.height, 1);
}

void Decoder::AppendSamples(std::vector<float>& samples) const {
    // Both Vorbis and Opus decode to this.
    if (block->format != AV_SAMPLE_FMT_FLTP) throw ContentError(name, "its sound is neither Vorbis nor Opus");
    // Each channel has an array of its own; samples of 0.5 and -0.1 at the same index average to
    // 0.2.
    const int channels = block->ch_layout.nb_channels;
    for (int i = 0; i < block->nb_samples; ++i) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += reinterpret_cast<float*>(block->extended_data[channel])[i];
        samples.push_back(sum / channels);
    }
}

}  // namespace engine
