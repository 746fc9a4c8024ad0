#pragma once

#include <memory>
#include <string>

#include "engine/base/service.h"
#include "engine/scene/signal.h"

namespace engine {

class SceneObject;

/// A scene on its way in.
struct SceneLoad {
    /// The progress of a scene that is built and only waits to be let in.
    static constexpr float ready = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// Changes the scene. "Name" is the file "scenes/Name.json"; indices are those of the project's list. A change takes
/// effect at the start of a frame, and a later request replaces an earlier one. Asking for a scene that does not
/// exist logs an error and changes nothing.
class Scenes : public Service<Scenes> {
public:
    /// Raised for each scene that comes into play, between its creation and its start hooks.
    Event created;

    Scenes();
    ~Scenes();

    const std::string& ActiveName() const { return activeName; }
    /// Logs an error and gives "" for an index outside the list.
    static std::string NameAt(int index);
    /// Whether there is a scene of that name to load.
    static bool Has(std::string_view name);

    /// The scene is in play from the next frame.
    void Load(std::string_view name);
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// Replaces the scene now, up to and including its start hooks. Only between frames; throws a `ContentError`.
    void Open(const std::string& name);
    /// Moves a requested change along. Only between frames; throws a `ContentError`.
    void Update();

private:
    struct Request;

    bool Begin(std::string_view name);
    void Activate(std::string name, SceneObject& staging);

    std::string activeName;
    std::unique_ptr<Request> request;
};

}  // namespace engine
