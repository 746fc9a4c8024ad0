/*
 * Starts the game with its device connected, then steps it in fixed-length frames, with timed
 * waits going through RunUntil to RunFrame.
 */
#include "playtest/session.h"

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/game.h"

namespace playtest {

using namespace engine;

// The tap is declared before the runtime, so errors logged while the runtime is constructed count
// too.
Session::Session(const Options& options)
    : options(options),
      tap([this](LogLevel level, std::string_view) {
          // Throwing is left to CheckLog, outside the logging call.
          if (level == LogLevel::Error) errorLogged = true;
      }),
      runtime(options.runtime) {
    ConnectDevice(options.device);
    Renderer::Get().quality.verticalSync = false;
    constexpr int framesPerPicture = 15;
    Renderer::Get().drawInterval = framesPerPicture;
    RegisterGame();
    Scenes::Get().Open(options.scene.empty() ? Scenes::NameAt(0) : options.scene);
}

void Session::RunFrame() {
    runtime.Frame(frameTime);
    CheckLog();
}

void Session::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Half a second gives 30 frames; the condition is also tested after the last one, and once
    // even for zero seconds.
    for (int framesLeft = RoundToInt(seconds / frameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrame();
    }
    return true;
}

void Session::CheckLog() const {
    if (options.strict && errorLogged) throw Unmet("an error was logged");
}

}  // namespace playtest
