/*
 * Turns an object by the distance a touch has moved over its touch field. OnStart settles the body
 * and the cursor, and OnFrame applies yaw, pitch or both, as axes says.
 */
#include "game/player/touch_look.h"

#include "engine/input/devices.h"
#include "engine/physics/body.h"
#include "engine/scene/type.h"
#include "game/input/touch_controls.h"

namespace Murkwell {

void TouchLook::Describe(Type<TouchLook>& type) {
    type.Field("hideCursor", &TouchLook::hideCursor);
    type.Field("axes", &TouchLook::axes);
    type.Field("sensitivityHor", &TouchLook::sensitivityHor);
    type.Field("sensitivityVert", &TouchLook::sensitivityVert);
    type.Field("minimumVert", &TouchLook::minimumVert);
    type.Field("maximumVert", &TouchLook::maximumVert);
    type.Field("touchField", &TouchLook::touchField);
}

void TouchLook::OnStart() {
    // Otherwise physics would turn the body against the look.
    if (const Ref<Body> body = Find<Body>()) body->SetRotationFrozen(true);
    if (!hideCursor) return;
    Devices::Get().cursorVisible = false;
    Devices::Get().cursorLocked = true;
}

void TouchLook::OnFrame() {
    constexpr float pixelsPerDegree = 20;
    // At the default sensitivity of 9, a drag of 20 pixels turns 9 degrees.
    const Vec2 turn = touchField->TouchDist * Vec2(sensitivityHor, sensitivityVert) / pixelsPerDegree;
    if (axes == RotationAxes::MouseX) {
        return Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(turn.x, axis::up));
    }
    // Pitch is kept in its own field, since an angle read back from the object may come wrapped,
    // -10 as 350, and clamp wrongly.
    _rotationX = Clamp(_rotationX - turn.y, minimumVert, maximumVert);
    const float yaw = Object().LocalEulerAngles().y + (axes == RotationAxes::MouseY ? 0 : turn.x);
    Object().SetLocalEulerAngles({_rotationX, yaw, 0});
}

}  // namespace Murkwell
