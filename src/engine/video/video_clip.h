#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/asset.h"

namespace engine {

/// A WebM file. Its sound is held in memory; its pictures are read as it plays.
struct VideoClip {
    double length = 0;  ///< Seconds.
    double frameRate = 0;
    Asset<AudioClip> sound;  ///< Empty for a silent film.

    static std::shared_ptr<VideoClip> Load(const std::string& name);
};

}  // namespace engine
