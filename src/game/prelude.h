#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

// Every game header starts here: the game speaks the engine's language and that of its own shared helpers without
// qualification, and holds these types by reference without including them.

namespace engine {
class Animator;
class AudioClip;
class Body;
class Camera;
class CharacterCapsule;
class ClipPlayer;
class Collider;
class Light;
struct Material;
class MeshView;
class PostVolume;
class SoundSource;
struct Template;
class Texture;
class UiButton;
class UiControl;
class UiImage;
class UiRect;
class UiSlider;
class UiText;
}  // namespace engine

namespace Vantor::CrossPlatform::Input {
class CrossPlatformInput;
}
namespace Vantor::Helpers {}
namespace Vantor::Utility {}

using namespace engine;
using namespace Vantor::CrossPlatform::Input;
using namespace Vantor::Helpers;
using namespace Vantor::Utility;
