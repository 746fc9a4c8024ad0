#pragma once

#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Builds objects from blueprints away from the world, where no hook runs, and resolves their references.
class Builder {
public:
    /// Each returns an unnamed object whose children are ready for `World::Admit`, or throws a `ContentError`.
    static std::unique_ptr<SceneObject> BuildScene(std::span<const Blueprint> objects);
    /// Without a `sceneTop`, references into the scene stay empty.
    static std::unique_ptr<SceneObject> BuildTemplate(const Blueprint& root, SceneObject* sceneTop);

private:
    Builder();

    void Create(const Blueprint& blueprint, SceneObject& parent);
    void ReadFields(SceneObject* sceneTop) const;

    std::unique_ptr<SceneObject> staging;
    std::vector<std::pair<Component*, const Blueprint::Part*>> unread;
};

}  // namespace engine
