/*
 * Loads the project's shared lists of names and checks them once read; a layer's position in its
 * list becomes its index.
 */
#include "engine/scene/project.h"

#include "engine/scene/type.h"

namespace engine {

Project::Project() {
    Assets::Get().ReadInto("data/project.json", *this);
}

void Project::Describe(Type<Project>& type) {
    type.Field("scenes", &Project::scenes);
    type.Field("layers", &Project::layers);
    type.Field("tags", &Project::tags);
    type.AfterRead(&Project::Validate);
}

void Project::Validate() {
    if (scenes.empty()) throw ContentError("lists no scene");
    // LayerMask wraps an index to five bits, so a layer at index 32 would share bit 0 with the
    // first.
    if (layers.size() > layerCount) throw ContentError("lists more than 32 layers");
}

std::optional<Layer> Project::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) return std::nullopt;
    return Layer{static_cast<int>(found - layers.begin())};
}

}  // namespace engine
