/*
 * Registers the device type and control name of `CrossPlatformControl` under the names used in its
 * type description.
 */
#include "game/input/controls.h"

#include "engine/scene/type.h"

namespace Vantor::CrossPlatform::Input {

void CrossPlatformControl::Describe(Type<CrossPlatformControl>& type) {
    type.Field("DeviceType", &CrossPlatformControl::DeviceType);
    type.Field("Control", &CrossPlatformControl::Control);
}

}  // namespace Vantor::CrossPlatform::Input
