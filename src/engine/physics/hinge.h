#pragma once

#include "engine/physics/joint.h"

namespace engine {

namespace collision {
class Pivot;
}

/// Lets a body only swing about an axis that is fixed to its object's parent, or to the world. A hinged body passes
/// through scenery, so that it cannot bind in its frame: give it limits. Angles are degrees from the pose at rest, and
/// about an upward axis a positive one turns right.
class Hinge : public Joint {
public:
    struct Limits {
        float min = 0;
        float max = 0;

        static void Describe(Type<Limits>& type);
        bool operator==(const Limits&) const = default;
    };

    struct Motor {
        float speed = 0;  ///< Degrees a second. A motor also brakes to keep to it.
        float force = 0;  ///< Newton metres, at most.

        static void Describe(Type<Motor>& type);
        bool operator==(const Motor&) const = default;
    };

    Vec3 anchor;                   ///< A point on the axis, in the object's own units.
    Vec3 axis = engine::axis::up;  ///< In the object's own frame.

    Hinge();
    ~Hinge() override;
    static void Describe(Type<Hinge>& type);

    /// In (-180, 180].
    float Angle() const;

    Limits GetLimits() const { return limits; }
    void SetLimits(Limits range) { Change(limits, range); }
    bool UsesLimits() const { return useLimits; }
    void SetUseLimits(bool on) { Change(useLimits, on); }
    Motor GetMotor() const { return motor; }
    void SetMotor(Motor drive) { Change(motor, drive); }
    bool UsesMotor() const { return useMotor; }
    void SetUseMotor(bool on) { Change(useMotor, on); }

private:
    void OnCreate() override;
    void Link() override;
    void Unlink() override;
    void Reseat() override;

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) ApplySettings();
    }
    void ApplySettings();
    Quat RestInWorld() const;

    Limits limits;
    bool useLimits = false;
    Motor motor;
    bool useMotor = false;
    Quat rest;  ///< The object's local rotation at angle 0.
    std::unique_ptr<collision::Pivot> pivot;
};

}  // namespace engine
