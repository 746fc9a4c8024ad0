#pragma once

#include <mutex>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "support/matchers.h"
#include "support/temporary_folder.h"

/// The real engine with a home and an assets folder of its own. The game's assets are all there, and a test may add
/// its own beside them. An error that is logged and not claimed through `TakeErrors` fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1 / 60.f;

    /// The assets and home of `options` are filled in here.
    explicit EngineTest(engine::RuntimeOptions options = {});
    ~EngineTest() override;

    void WriteAsset(const std::string& name, std::string_view content) const;
    /// Opens a scene made of this JSON list of objects.
    void OpenScene(std::string_view objects) const;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(engine::RoundToInt(seconds / frameTime)); }

    /// Ends the engine and starts it again on the same folders, as a second run would.
    void Restart();

    std::vector<std::string> TakeErrors();

    static engine::SceneObject& At(std::string_view path);
    template <class T>
    static T& At(std::string_view path) {
        return *At(path).Find<T>();
    }

    const TemporaryFolder folder;

private:
    engine::RuntimeOptions options;
    std::mutex mutex;
    std::vector<std::string> errors;
    engine::LogTap tap;

protected:
    std::optional<engine::Runtime> runtime;
};
