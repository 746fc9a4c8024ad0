#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/scene/ref.h"

namespace engine {

class Camera;
class Drawable;
class Environment;
class Light;

/// The enabled components that take part in the picture. They enter and leave by themselves.
struct Roster : Service<Roster> {
    std::vector<Camera*> cameras;  ///< In drawing order.
    std::vector<Light*> lights;
    std::vector<Drawable*> drawables;
    std::vector<Ref<Drawable>> watched;      ///< Those with a visibility listener, enabled or not.
    std::vector<Environment*> environments;  ///< The last one holds.
    /// Drawables destroyed since the last picture, whose triangles may be kept with others'. Drawing empties it.
    std::vector<Entity::Handle> destroyed;
};

}  // namespace engine
