#pragma once

#include <memory>

#include "game/player/camera_shake_instance.h"

class PlayerController;

namespace Vantor::Camera::Shaker {

/// Sums any number of shakes into its object's local pose, in place of the head bob.
class CameraShaker : public Component {
public:
    /// Shared with the caller, who may go on to change it or fade it out.
    using Running = std::shared_ptr<CameraShakeInstance>;

    /// The one created last.
    static inline constinit Ref<CameraShaker> Instance;

    Ref<ClipPlayer> CamAnimations;  ///< The head bob; by default on this object.
    bool debugShake = false;        ///< A click starts the shake that the next four describe.
    float magnitude = 0;
    float roughness = 0;
    float startTime = 0;
    float durationTime = 0;
    Vec3 MaxPositionShake{0.15f};  ///< The influences of a shake that names none.
    Vec3 MaxRotationShake{1};
    Vec3 ResetPositionOffset, ResetRotationOffset;  ///< The pose at rest.

    static void Describe(Type<CameraShaker>& type);

    /// By the name of its object. Logs when there is none.
    static Ref<CameraShaker> GetInstance(std::string_view name);

    Running Shake(const CameraShakeInstance& shake);
    void Shake() { ShakeOnce(magnitude, roughness, startTime, durationTime); }
    Running ShakeOnce(float strength, float speed, float fadeInTime, float fadeOutTime,
                      const std::optional<Vec3>& posInfluence = {}, const std::optional<Vec3>& rotInfluence = {});
    /// Lasts until it is faded out.
    Running StartShake(float strength, float speed, float fadeInTime, const std::optional<Vec3>& posInfluence = {},
                       const std::optional<Vec3>& rotInfluence = {});

    bool IsShaking() const { return !cameraShakeInstances.empty(); }
    std::vector<Running> ShakeInstances() const { return cameraShakeInstances; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Running Add(CameraShakeInstance shake, const std::optional<Vec3>& posInfluence,
                const std::optional<Vec3>& rotInfluence);
    void SuspendHeadBob(bool suspend);

    Ref<PlayerController> player;
    std::vector<Running> cameraShakeInstances;
};

}  // namespace Vantor::Camera::Shaker
