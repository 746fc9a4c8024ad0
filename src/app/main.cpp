#include <chrono>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"

namespace {

using namespace engine;

constexpr int badUsageOrContent = 2;

void Play(const RuntimeOptions& options, const std::string& scene) {
    using WallClock = std::chrono::steady_clock;
    Runtime runtime(options);
    Scenes::Get().Open(scene.empty() ? Scenes::NameAt(0) : scene);
    for (auto last = WallClock::now();;) {
        const auto now = WallClock::now();
        runtime.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    RuntimeOptions options{.assets = DUSKARD_ASSETS, .seed = std::random_device{}()};
    std::string scene;

    CLI::App app("Duskard, a first-person survival game.");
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
}
