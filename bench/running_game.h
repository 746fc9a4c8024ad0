#pragma once

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "game/game.h"
#include "game/prelude.h"
#include "support/temporary_folder.h"

inline constexpr float frameTime = 1 / 60.f;

/// The whole game in one of its scenes, with a home of its own.
class RunningGame {
public:
    /// It draws only when given a window's size.
    explicit RunningGame(const std::string& scene, std::optional<Resolution> window = {})
        : runtime({.assets = DUSKARD_ASSETS, .home = home.path, .openWindow = window.has_value(), .size = window}) {
        RegisterGame();
        Scenes::Get().Open(scene);
    }

    void RunFrame() { runtime.Frame(frameTime); }

    void RunFor(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame) RunFrame();
    }

private:
    TemporaryFolder home;
    Runtime runtime;
};
