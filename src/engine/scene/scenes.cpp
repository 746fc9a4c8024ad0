#include "engine/scene/scenes.h"

#include <malloc.h>

#include "engine/base/log.h"
#include "engine/base/recycled.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/scene/pool_work.h"
#include "engine/scene/project.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Room for the routine frames and list entries of sizes that a level first meets in play, such as the first fade of a
/// notice, so that they take no memory from the heap in a frame.
constexpr size_t roomForNewBlocks = size_t{16} * 1024;

using Blueprints = Result<std::vector<Blueprint>>;

std::string FileOf(std::string_view scene) {
    return fmt::format("scenes/{}.json", scene);
}

Blueprints ReadBlueprints(const std::string& file) {
    return ReadSceneFile(file);
}

using Reading = decltype(OnPool(ReadBlueprints, std::string()));

}  // namespace

struct Scenes::Request {
    std::string name;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::optional<Reading> reading;  ///< Only for a load in the background.
    std::unique_ptr<SceneObject> staging;
};

Scenes::Scenes() = default;

Scenes::~Scenes() = default;

std::string Scenes::NameAt(int index) {
    const std::vector<std::string>& names = Project::Get().scenes;
    if (index >= 0 && index < std::ssize(names)) return names[index];
    LogError("There is no scene at index {}", index);
    return {};
}

bool Scenes::Has(std::string_view name) {
    return Assets::Get().Exists(FileOf(name));
}

bool Scenes::Begin(std::string_view name) {
    if (!Has(name)) {
        LogError("There is no scene \"{}\"", name);
        return false;
    }
    request = std::make_unique<Request>(Request{std::string(name)});
    return true;
}

void Scenes::Load(std::string_view name) {
    Begin(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    if (!Begin(name)) return std::make_shared<SceneLoad>();
    request->reading.emplace(OnPool(ReadBlueprints, FileOf(name)));
    return request->status;
}

void Scenes::Open(const std::string& name) {
    Activate(name, *Builder::BuildScene(ReadSceneFile(FileOf(name))));
}

void Scenes::Update() {
    if (!request) return;
    if (!request->reading) return Open(std::exchange(request, nullptr)->name);

    if (!request->staging) {
        if (!request->reading->IsOver()) return;
        const Blueprints objects = request->reading->Take();
        if (!objects) throw ContentError(objects.Reason());
        request->staging = Builder::BuildScene(*objects);
        request->status->progress = SceneLoad::ready;
    } else if (request->status->allowActivation) {
        const std::unique_ptr<Request> finished = std::move(request);
        Activate(finished->name, *finished->staging);
        finished->status->progress = 1;
        finished->status->done = true;
    }
}

void Scenes::Activate(std::string name, SceneObject& staging) {
    World& world = World::Get();
    world.DestroyScene();
    activeName = std::move(name);
    world.Admit(staging, world.Top());
    created();
    world.RunStartHooks();
    KeepRoomForBlocks(roomForNewBlocks);
    // The old scene leaves its free memory scattered through the heap, where the allocator would keep it.
    malloc_trim(0);
    world.RethrowContentError();
}

}  // namespace engine
