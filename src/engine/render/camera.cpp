/*
 * Keeps the enabled cameras in the roster, overlays last, and converts points through a viewpoint
 * built afresh from the current fields at each call. NoteFrame moves the stored matrix into the
 * previous one, so it must run once a frame.
 */
#include "engine/render/camera.h"

#include "engine/render/roster.h"
#include "engine/scene/type.h"
#include "engine/window/window.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
    type.CreateEarly();
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("overlay", &Camera::overlay);
    type.Field("target", &Camera::target);
    type.Operation("WorldToScreen", &Camera::WorldToScreen);
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = Roster::Get().cameras;
    cameras.insert(overlay ? cameras.end() : std::ranges::find_if(cameras, &Camera::overlay), this);
    // Matrices from before a pause are stale, so LastViewProjection stays empty until the second
    // NoteFrame.
    viewProjection.reset();
    lastViewProjection.reset();
}

void Camera::OnDisable() {
    std::erase(Roster::Get().cameras, this);
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Viewpoint view = View();
    // With a z of 1, ahead times nearClip ends on the near plane, so only the direction is
    // normalised. The point (0.75, 0.5) becomes (0.5, 0) times the lens.
    const Vec3 ahead = view.toWorld * Vec4((point * 2.f - 1.f) * view.lens, 1, 0);
    return {view.position + ahead * nearClip, Normalized(ahead)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = View().viewProjection * Vec4(point, 1);
    if (clip.w == 0) return {};
    return {(Vec2(clip) / clip.w + 1.f) / 2.f * PixelSize(), clip.w};
}

Viewpoint Camera::View() const {
    const Vec2 size = PixelSize();
    return Viewpoint::Perspective(Position(), Rotation(), fieldOfView, size.x / size.y, nearClip, farClip);
}

Vec2 Camera::PixelSize() const {
    // A window without height would make View divide by zero for the aspect ratio.
    return target ? Vec2(target->Width(), target->Height()) : glm::max(Window::Get().Size(), 1.f);
}

void Camera::NoteFrame() {
    lastViewProjection = std::exchange(viewProjection, View().viewProjection);
}

}  // namespace engine
