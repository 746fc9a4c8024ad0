#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/input/system_input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "game/game.h"

namespace {

using namespace engine;

constexpr int badUsageOrContent = 2;
constexpr std::chrono::milliseconds restingFrame{30};

/// An installed game has its content beside it under the same prefix; any other reads the source tree.
Path DefaultAssets() {
    std::error_code ignored;
    const Path installed =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / DUSKARD_INSTALLED_ASSETS;
    return std::filesystem::is_directory(installed, ignored) ? installed : Path(DUSKARD_ASSETS);
}

Resolution ReadSize(const std::string& text) {
    if (const auto size = ParseResolution(text)) return *size;
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
}

void Play(const RuntimeOptions& options, const std::string& scene) {
    using WallClock = std::chrono::steady_clock;
    Runtime runtime(options);
    RegisterGame();
    Window& window = Window::Get();
    SystemInput input(window, Devices::Get());
    Scenes::Get().Open(scene.empty() ? Scenes::NameAt(0) : scene);
    for (auto last = WallClock::now(); !window.QuitRequested();) {
        input.Poll();
        const auto now = WallClock::now();
        // Nothing else holds the pace of a frame that draws no picture, as when the window is minimised.
        if (!runtime.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count())) {
            std::this_thread::sleep_until(now + restingFrame);
        }
    }
}

int Run(int argc, char** argv) {
    RuntimeOptions options{.assets = DefaultAssets(),
                           .seed = std::random_device{}(),
                           .sound = SoundOutput::Speakers,
                           .openWindow = true,
                           .restWhenPaused = true};
    std::string scene;

    CLI::App app("Duskard, a first-person survival game.");
    app.add_flag("--touch", options.touch, "Play with the on-screen controls");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ReadSize(text); }, "Open a window of this size, WxH");
    app.add_option("--scene", scene, "Start in this scene");
    app.add_option("--home", options.home, "Keep saves and settings under this folder");
    app.add_option("--assets", options.assets, "Read the game's content from this folder");
    try {
        app.parse(argc, argv);
        Play(options, scene);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : badUsageOrContent;
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        return badUsageOrContent;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Any other failure, such as a display that cannot be opened, reaches the log and the exit status, with every
    // object destroyed on the way out.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
