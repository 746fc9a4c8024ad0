/*
 * Glides an object to a given place and turn with two routines that run side by side, each raising
 * its own flag when it ends. OnFrame waits for both flags, since the two times may differ, and
 * then ends the component.
 */
#include "game/interaction/object_putter.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

void ObjectPutter::Describe(Type<ObjectPutter>& type) {
    type.State("isOnPosition", &ObjectPutter::isOnPosition);
    type.State("isOnRotation", &ObjectPutter::isOnRotation);
}

void ObjectPutter::Put(Vec3 position, Quat rotation, float putPositionTime, float putRotationTime,
                       std::vector<RigidbodyExamine> rbExamine) {
    col = Find<Collider>();
    if (col) col->SetEnabled(false);
    rbe = std::move(rbExamine);
    Start(MoveTo(position, putPositionTime));
    Start(TurnTo(rotation, putRotationTime));
}

Routine ObjectPutter::MoveTo(Vec3 position, float seconds) {
    const Vec3 start = Position();
    for (float way = 0; way < 1;) {
        // The start is fixed, so equal shares give equal steps: with shares of 0.4, way runs 0.4,
        // 0.8, 1.2 and the third step is the last.
        way += FractionOf(FrameTime(), seconds);
        Object().SetPosition(Lerp(start, position, way));
        co_await NextFrame{};
    }
    isOnPosition = true;
}

Routine ObjectPutter::TurnTo(Quat rotation, float seconds) {
    const Quat start = Rotation();
    for (float way = 0; way < 1;) {
        way += FractionOf(FrameTime(), seconds);
        Object().SetRotation(Lerp(start, rotation, way));
        co_await NextFrame{};
    }
    isOnRotation = true;
}

void ObjectPutter::OnFrame() {
    if (!isOnPosition || !isOnRotation) return;
    if (col) col->SetEnabled(true);
    // Bodies get gravity back only after the glide, or it would pull against the positions set by
    // MoveTo.
    for (const RigidbodyExamine& body : rbe) body.Restore();
    DestroyComponent();
}
