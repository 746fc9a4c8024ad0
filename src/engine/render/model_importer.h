#pragma once

#include <string>

#include "engine/base/json.h"

namespace engine {

/// A model as a template: a root named after the file, with an object for each node and a MeshView for each mesh.
Json ImportModel(const std::string& name);

}  // namespace engine
