#pragma once

#include <memory>

#include "engine/physics/body_settings.h"
#include "engine/scene/component.h"

namespace engine {

class Joint;

namespace collision {
class Mirror;
class Rigid;
}  // namespace collision

enum class ForceKind {
    Force,           ///< Newtons, for the length of the next step.
    Acceleration,    ///< The same whatever the mass.
    Impulse,         ///< Newton seconds, at once.
    VelocityChange,  ///< The same whatever the mass.
};

/// Lets the simulation move an object with the colliders on and under it. It never passes through a wall, however fast
/// it goes. Setting the object's position or rotation puts the body there, and moving its parent carries it along.
class Body : public Component {
public:
    Body();
    ~Body() override;
    static void Describe(Type<Body>& type);

    /// A kinematic body goes only where its object is put. It has no velocity, and forces do nothing to it.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    bool UsesGravity() const { return settings.useGravity; }
    void SetUseGravity(bool on) { Change(settings.useGravity, on); }
    bool IsRotationFrozen() const { return settings.freezeRotation; }
    void SetRotationFrozen(bool on) { Change(settings.freezeRotation, on); }
    float Mass() const { return settings.mass; }
    void SetMass(float kilograms) { Change(settings.mass, kilograms); }
    float Drag() const { return settings.drag; }
    void SetDrag(float perSecond) { Change(settings.drag, perSecond); }
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float perSecond) { Change(settings.angularDrag, perSecond); }

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about each of the world's axes.
    void SetAngularVelocity(Vec3 spin);
    /// A body that has come to rest costs nothing until something disturbs it.
    bool IsAwake() const;

    void AddForce(Vec3 force, ForceKind kind = ForceKind::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceKind kind = ForceKind::Force);
    /// A force away from `center` that fades to nothing at `radius`. It seems to come from `lift` metres lower.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift);

private:
    friend class Collider;
    friend class Joint;
    friend class collision::Mirror;

    struct Shown;

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) ApplySettings();
    }
    void ApplySettings();
    /// Null unless it is loose.
    collision::Rigid* Simulated();

    void MarkChanged();
    void MarkCollidersChanged();
    void JoinSimulation();
    void LeaveSimulation();
    void Reshape();
    void FollowObject();
    void LinkJoints();
    void ReseatJoints();
    void UnlinkJoints();
    /// Puts the object where the body was `fraction` of the way through the last step.
    void Show(float fraction);
    void RememberShown();

    // First, to lie beside the component's own flags.
    bool kinematic = false;
    bool queued = false;
    bool awaitingShow = false;
    BodySettings settings;
    std::unique_ptr<collision::Rigid> rigid;
    std::unique_ptr<Shown> shown;
    std::vector<Ref<Joint>> joints;  ///< Its own, and those that hold other bodies to it.
};

}  // namespace engine
