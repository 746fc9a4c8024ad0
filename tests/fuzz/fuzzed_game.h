#pragma once

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "game/game.h"
#include "support/temporary_folder.h"

/// The game without a window, made once for a whole run, whose files live in a folder of their own.
class FuzzedGame {
public:
    static FuzzedGame& Get() {
        static FuzzedGame* game = new FuzzedGame;  // Never ended: the runtime's order of teardown is not at stake.
        return *game;
    }

    /// Opens the scene and plays it long enough for everything it reads at the start to have been read and used.
    void Enter(const std::string& scene) {
        engine::Scenes::Get().Open(scene);
        for (int frame = 0; frame < 20; ++frame) runtime.Frame(1 / 60.f);
    }

    const TemporaryFolder folder;
    const engine::Path persistent = folder.path / "home/persistent";
    const engine::Path data = folder.path / "home/data";

private:
    FuzzedGame() { RegisterGame(); }

    engine::Runtime runtime{{.assets = DUSKARD_ASSETS, .home = folder.path / "home", .repeatable = true}};
};
