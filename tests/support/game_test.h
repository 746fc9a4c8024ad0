#pragma once

#include "game/game.h"
#include "game/prelude.h"
#include "support/engine_test.h"

/// The block that `write` gives, written over an empty object as a save writes it: `OnSave` or `SaveState`.
template <class Writer>
Json Written(Writer&& writer) {
    Json block = Json::Object();
    if constexpr (requires { writer.OnSave(block); }) {
        writer.OnSave(block);
    } else {
        writer.SaveState(block);
    }
    return block;
}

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
