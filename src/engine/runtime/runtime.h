#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/window/window.h"

namespace engine {

struct RuntimeOptions {
    Path assets;
    Path home;  ///< Empty for the desktop's own folders.
    uint64_t seed = 0;
    /// Lets pool work finish within each frame, so that a seed and the same input always give the same run.
    bool repeatable = false;
    SoundOutput sound = SoundOutput::None;
    bool openWindow = false;
    std::optional<Resolution> size;  ///< Empty for that of the last run.
    bool touch = false;              ///< Played with the on-screen controls.
    /// Once a paused game has been left alone for a while, it draws no picture again until its interface changes or
    /// the player stirs, so that it keeps no processor busy. Scripts want every frame drawn.
    bool restWhenPaused = false;
};

/// The whole engine: owns every module's service and runs them, frame by frame, in a fixed order.
/// It starts without a scene. Bad content throws a `ContentError`, from here or from `Frame`.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Says whether it drew a picture. One that draws none leaves the caller to hold the pace.
    bool Frame(float realSeconds);

private:
    struct Modules;

    void StepPhysics();
    bool LeftAlone();

    bool repeatable;
    bool restWhenPaused;
    uint64_t eventsSeen = 0;
    double stirredAt = 0;  ///< Real time of the last event, or of the last frame in which game time ran.
    std::unique_ptr<Modules> modules;
};

}  // namespace engine
