#include "engine/ui/collider_press.h"

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/ui/lookup.h"

namespace engine {
namespace {

Ref<Camera> MainCamera() {
    for (const Ref<SceneObject> object : FindTagged("MainCamera")) {
        if (Camera* camera = FindEnabled<Camera>(*object)) return camera;
    }
    return {};
}

}  // namespace

void PressColliderAt(Vec2 point) {
    const Ref<Camera> camera = MainCamera();
    if (!camera) return;
    // The unseen volumes that a player stands in front of must not take the press.
    const auto hit = CastRay(camera->ScreenRay(point), camera->farClip, camera->cullingMask, Triggers::Skip);
    if (hit) Tell(&hit->Object(), &ColliderPressListener::OnColliderPressed);
}

}  // namespace engine
