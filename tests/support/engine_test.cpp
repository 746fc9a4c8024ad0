/*
 * Gives each test a running engine on a temporary folder and collects the errors it logs. The
 * constructor links the assets, points the options at the folder and only then starts the runtime;
 * the destructor stops it before looking at the errors. Log lines may arrive from other threads,
 * so the error list is touched only under the mutex.
 */
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

/// Links files and never folders, so that replacing one leaves the real asset alone.
void LinkFiles(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path link = to / entry.path().filename();
        entry.is_directory() ? LinkFiles(entry, link) : fs::create_symlink(entry, link);
    }
}

}  // namespace

EngineTest::EngineTest(engine::RuntimeOptions given)
    : options(std::move(given)), tap([this](engine::LogLevel level, std::string_view line) {
          const std::scoped_lock lock(mutex);
          if (level == engine::LogLevel::Error) errors.emplace_back(line);
      }) {
    options.assets = folder.path / "assets";
    options.home = folder.path / "home";
    options.repeatable = true;
    LinkFiles(DUSKARD_ASSETS, options.assets);
    runtime.emplace(options);
}

EngineTest::~EngineTest() {
    // The engine ends first, so that errors logged while it shuts down are counted as well.
    runtime.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::WriteAsset(const std::string& name, std::string_view content) const {
    folder.Write(fs::path("assets") / name, content);
}

void EngineTest::OpenScene(std::string_view objects) const {
    WriteAsset("scenes/Test.json", fmt::format(R"({{"objects": {}}})", objects));
    engine::Scenes::Get().Open("Test");
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(frameTime);
}

void EngineTest::Restart() {
    // Errors from the run that ends here stay in the list, which only `TakeErrors` empties.
    runtime.reset();
    runtime.emplace(options);
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
}

engine::SceneObject& EngineTest::At(std::string_view path) {
    const engine::Ref<engine::SceneObject> object = engine::FindObject(path);
    // The exception ends the test with the path in its message, where using the null reference
    // would give no clue.
    if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *object;
}
