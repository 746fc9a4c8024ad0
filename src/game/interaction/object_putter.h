#pragma once

#include "game/interaction/lifted_item.h"

/// Glides its object back to where it was examined from, out of everyone's way, and then removes itself.
class ObjectPutter : public Component {
public:
    bool isOnPosition = false;
    bool isOnRotation = false;

    static void Describe(Type<ObjectPutter>& type);

    /// The times are seconds. The bodies get their settings back at the end.
    void Put(Vec3 position, Quat rotation, float putPositionTime, float putRotationTime,
             std::vector<RigidbodyExamine> rbExamine);

private:
    void OnFrame() override;
    Routine MoveTo(Vec3 position, float seconds);
    Routine TurnTo(Quat rotation, float seconds);

    Ref<Collider> col;
    std::vector<RigidbodyExamine> rbe;
};
