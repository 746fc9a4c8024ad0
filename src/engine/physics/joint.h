#pragma once

#include "engine/physics/body.h"

namespace engine {

/// Restrains the `Body` on its object while that is loose. The pose in which it is created counts as the one at rest.
class Joint : public Component {
protected:
    /// `other` is the body that it holds this one to, if any. Throws a `ContentError` if the object has no body.
    void Attach(Ref<Body> other);
    static collision::Rigid* RigidOf(Ref<Body> body) { return body ? body->rigid.get() : nullptr; }

    Ref<Body> body;
    Ref<Body> otherBody;

private:
    friend class Body;

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the constraint, unless there is one or a body is not loose.
    virtual void Link() = 0;
    virtual void Unlink() = 0;
    /// A body has been moved from outside the simulation.
    virtual void Reseat() {}
};

}  // namespace engine
