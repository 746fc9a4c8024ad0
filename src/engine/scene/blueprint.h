#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/layers.h"

namespace engine {

/// An object as its files describe it, with templates unfolded and overrides stacked. Plain data, so it can be read
/// on the task pool.
struct Blueprint {
    /// What one file says about one component.
    struct Fields {
        Json values;
        std::string place;
        int depth;  ///< How many parents lie between the object and the top of that file.
    };

    struct Part {
        std::string key;             ///< "Type", or "Type#2" for a second one.
        std::vector<Fields> layers;  ///< The template's first, then each override.
    };

    std::string name;
    std::string tag;
    Layer layer;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// Both throw a `ContentError`.
std::vector<Blueprint> ReadSceneFile(const std::string& file);
Blueprint ReadTemplateFile(const std::string& file);

}  // namespace engine
