/*
 * Adds up the running shakes and writes the sum to its object's local position and rotation each
 * frame. ShakeOnce and StartShake build a shake, Add fills in its influences and Shake stores it;
 * OnFrame then steps it until it has died out. While anything shakes, the camera's own clips are
 * suspended.
 */
#include "game/player/camera_shaker.h"

#include "engine/animation/clip_player.h"
#include "engine/input/devices.h"
#include "engine/scene/type.h"
#include "game/player/player_controller.h"

namespace Vantor::Camera::Shaker {

void CameraShaker::Describe(Type<CameraShaker>& type) {
    type.Field("CamAnimations", &CameraShaker::CamAnimations);
    type.Field("debugShake", &CameraShaker::debugShake);
    type.Field("magnitude", &CameraShaker::magnitude);
    type.Field("roughness", &CameraShaker::roughness);
    type.Field("startTime", &CameraShaker::startTime);
    type.Field("durationTime", &CameraShaker::durationTime);
    type.Field("MaxPositionShake", &CameraShaker::MaxPositionShake);
    type.Field("MaxRotationShake", &CameraShaker::MaxRotationShake);
    type.Field("ResetPositionOffset", &CameraShaker::ResetPositionOffset);
    type.Field("ResetRotationOffset", &CameraShaker::ResetRotationOffset);
    type.Operation("IsShaking", &CameraShaker::IsShaking);
    // The cast picks the overload without parameters, as Shake also takes an instance.
    type.Operation("Shake", static_cast<void (CameraShaker::*)()>(&CameraShaker::Shake));
}

// Takes the first match, inactive objects included. Callers must expect an empty reference when
// the name is missing.
Ref<CameraShaker> CameraShaker::GetInstance(std::string_view name) {
    for (const Ref<CameraShaker> shaker : FindAllInScene<CameraShaker>(Inactive::Include)) {
        if (shaker->Object().name == name) return shaker;
    }
    LogError("CameraShake {} not found!", name);
    return {};
}

void CameraShaker::OnCreate() {
    Instance = this;
    player = PlayerController::Instance();
    // A clip player on this object takes precedence over the assigned one.
    if (const Ref<ClipPlayer> own = Find<ClipPlayer>()) CamAnimations = own;
}

void CameraShaker::OnFrame() {
    if (debugShake && Devices::Get().WentDown(Key::MouseLeft)) Shake();
    // Shakes with DeleteOnInactive off stay in the list when still, and can be started again
    // through their handle.
    std::erase_if(cameraShakeInstances,
                  [](const Running& shake) { return !shake->IsShaking() && shake->DeleteOnInactive; });

    // Stepping twice keeps position and rotation out of step, and makes every shake run at double speed.
    Vec3 posAddShake;
    Vec3 rotAddShake;
    for (const Running& shake : cameraShakeInstances) {
        posAddShake += shake->UpdateShake() * shake->PositionInfluence;
        rotAddShake += shake->UpdateShake() * shake->RotationInfluence;
    }
    // Set, not added, so nothing drifts, and without shakes the object rests exactly at the reset
    // offsets.
    Object().SetLocalPosition(posAddShake + ResetPositionOffset);
    Object().SetLocalEulerAngles(rotAddShake + ResetRotationOffset);
    // The check also guards SuspendHeadBob, which uses CamAnimations without testing it.
    if (CamAnimations) SuspendHeadBob(IsShaking());
}

void CameraShaker::SuspendHeadBob(bool suspend) {
    if (player) player->shakeCamera = suspend;
    if (suspend) CamAnimations->Stop();
    CamAnimations->SetEnabled(!suspend);
}

// Stores a copy, so later changes to the argument have no effect; the returned handle is the way
// to alter or end the shake.
CameraShaker::Running CameraShaker::Shake(const CameraShakeInstance& shake) {
    return cameraShakeInstances.emplace_back(std::make_shared<CameraShakeInstance>(shake));
}

CameraShaker::Running CameraShaker::ShakeOnce(float strength, float speed, float fadeInTime, float fadeOutTime,
                                              const std::optional<Vec3>& posInfluence,
                                              const std::optional<Vec3>& rotInfluence) {
    return Add({strength, speed, fadeInTime, fadeOutTime}, posInfluence, rotInfluence);
}

CameraShaker::Running CameraShaker::StartShake(float strength, float speed, float fadeInTime,
                                               const std::optional<Vec3>& posInfluence,
                                               const std::optional<Vec3>& rotInfluence) {
    CameraShakeInstance shake(strength, speed);
    // Drops any fade-out, so the shake lasts until StartFadeOut is called on the returned handle.
    shake.StartFadeIn(fadeInTime);
    return Add(shake, posInfluence, rotInfluence);
}

CameraShaker::Running CameraShaker::Add(CameraShakeInstance shake, const std::optional<Vec3>& posInfluence,
                                        const std::optional<Vec3>& rotInfluence) {
    // Only a missing influence falls back to the default; a zero vector is kept and switches that
    // part off.
    shake.PositionInfluence = posInfluence.value_or(MaxPositionShake);
    shake.RotationInfluence = rotInfluence.value_or(MaxRotationShake);
    return Shake(shake);
}

}  // namespace Vantor::Camera::Shaker
