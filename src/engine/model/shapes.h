#pragma once

#include <optional>
#include <string_view>

#include "engine/model/mesh.h"

namespace engine {

/// The built-in mesh of that name, if there is one.
std::optional<Mesh> MakeShape(std::string_view name);

}  // namespace engine
