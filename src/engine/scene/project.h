#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/layers.h"

namespace engine {

template <class T>
class Type;

/// The names that all content shares, read from "data/project.json".
class Project : public Service<Project> {
public:
    std::vector<std::string> scenes;  ///< By index; the game starts in the first.
    std::vector<std::string> layers;  ///< By index.
    std::vector<std::string> tags;

    Project();
    static void Describe(Type<Project>& type);

    std::optional<Layer> FindLayer(std::string_view name) const;

private:
    void Validate();
};

}  // namespace engine
