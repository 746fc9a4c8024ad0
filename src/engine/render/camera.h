#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's +z. Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels
/// from the bottom left.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical.
    float nearClip = 0.05f;
    float farClip = 200;
    LayerMask cullingMask = LayerMask::All();
    /// Draws over the cameras that are not overlays, with a depth of its own, as the player's arms need.
    bool overlay = false;
    /// Draws into this instead of the screen, for as long as something on the screen shows it.
    Asset<Texture> target;

    static void Describe(Type<Camera>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }
    /// z is the distance ahead of the camera, and negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Frustum ViewFrustum() const { return View().frustum; }

    Viewpoint View() const;
    /// That of the frame before this one, if the camera was on.
    const std::optional<Mat4>& LastViewProjection() const { return lastViewProjection; }

private:
    friend class Renderer;

    Vec2 PixelSize() const;
    void NoteFrame();

    std::optional<Mat4> viewProjection;
    std::optional<Mat4> lastViewProjection;
};

}  // namespace engine
