#pragma once

#include <optional>

#include "engine/scene/asset.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// An object in a file of its own, to be copied into the scene while the game runs.
struct Template {
    Blueprint root;

    /// Builds a trial copy, so that a mistake in the file shows when it loads and not when it is first needed.
    static std::shared_ptr<Template> Load(const std::string& name);
};

/// What is left out stays as the template has it, relative to the parent.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// The copy is in place before its creation hooks run, which is at once.
SceneObject& Instantiate(const Asset<Template>& original, const Placement& placement = {});

}  // namespace engine
