#pragma once

#include "game/game.h"
#include "game/prelude.h"
#include "support/engine_test.h"

/// The engine with the game's components.
class GameTest : public EngineTest {
protected:
    explicit GameTest(RuntimeOptions options = {}) : EngineTest(std::move(options)) { RegisterGame(); }

    void Restart() {
        EngineTest::Restart();
        RegisterGame();
    }

    /// Opens one of the game's scenes and lets its delayed set-up finish.
    void Enter(const std::string& scene) {
        Scenes::Get().Open(scene);
        RunSeconds(0.25f);
    }
};
