#include "game/interaction/dynamic_object.h"
#include "game/save/saved_block.h"

void DynamicObject::OnSave(Json& block) {
    switch (dynamicType) {
        case Type_Dynamic::Door: return SaveLockable(block, "door_angle", Object().EulerAngles().y);
        case Type_Dynamic::Drawer: return SaveLockable(block, "position", Vec2(Position().x, Position().z));
        case Type_Dynamic::Lever:
            block.Set("use_type", static_cast<int>(useType));
            block.Set("lever_angle", Object().LocalEulerAngles()[LeverAxis()]);
            block.Set("is_up", isUp);
            block.Set("is_holding", isHolding);
            block.Set("hold", Hold);
            block.Set("invokeUp", invokeUp);
            block.Set("isInvoked", isInvoked);
            return;
        case Type_Dynamic::Valve: block.Set("rotate_value", rotateValue); return;
        case Type_Dynamic::MovableInteract: block.Set("is_invoked", isInvoked); return;
        case Type_Dynamic::RotateInteract: return;
    }
}

/// A key that has left the world or the inventory must not be lost with the save: one that is being turned counts as
/// turned, and one that is only in hand is written down.
template <class Pose>
void DynamicObject::SaveLockable(Json& block, const char* poseKey, Pose pose) const {
    const bool locked = isLocked && !onceUnlock;
    block.Set("use_type", static_cast<int>(useType));
    block.Set(poseKey, pose);
    block.Set("is_opened", isOpened);
    block.Set("is_locked", locked);
    if (locked && hasKey) block.Set("has_key", true);
}

void DynamicObject::OnLoad(const SavedBlock& block) {
    if (const auto use = block.GetInRange("use_type", 0, static_cast<int>(Type_Use::Jammed))) ParseUseType(*use);
    if (CanLockType()) LoadLock(block);
    switch (dynamicType) {
        case Type_Dynamic::Door: LoadDoor(block); break;
        case Type_Dynamic::Drawer: LoadDrawer(block); break;
        case Type_Dynamic::Lever: LoadLever(block); break;
        case Type_Dynamic::Valve: block.ReadInRange("rotate_value", rotateValue, 0, 1); break;
        case Type_Dynamic::MovableInteract: block.Read("is_invoked", isInvoked); break;
        case Type_Dynamic::RotateInteract: break;
    }
}

void DynamicObject::LoadLock(const SavedBlock& block) {
    block.Read("is_opened", isOpened);
    block.Read("is_locked", isLocked);
    block.Read("has_key", hasKey);
}

void DynamicObject::LoadDrawer(const SavedBlock& block) {
    // What lies in it has a saved place of its own, and must not be carried on from there.
    for (const Rider& rider : riders) {
        if (rider.object) rider.object->SetParent(rider.oldParent);
    }
    if (const auto at = block.Get<Vec2>("position")) Object().SetPosition({at->x, Position().y, at->y});
    for (const Rider& rider : riders) {
        if (rider.object) rider.object->SetParent(Object());
    }
}

void DynamicObject::LoadDoor(const SavedBlock& block) {
    load = true;
    useSR = false;
    // The restore may come after the late start, which is what ends the silence.
    ScheduleLateStart();
    if (!block.Read("door_angle", Angle)) return;
    const Vec3 angles = Object().EulerAngles();
    Object().SetEulerAngles({angles.x, Angle, angles.z});
}

/// "is_holding" is not read back, since nobody has hold of anything after a load.
void DynamicObject::LoadLever(const SavedBlock& block) {
    block.Read("is_up", isUp);
    block.Read("hold", Hold);
    block.Read("invokeUp", invokeUp);
    block.Read("isInvoked", isInvoked);
    loadSound = isUp;
    if (block.Read("lever_angle", Angle)) {
        Vec3 angles = Object().LocalEulerAngles();
        angles[LeverAxis()] = Angle;
        Object().SetLocalEulerAngles(angles);
    }
    if (!isInvoked) return;
    isOpened = isUp && !IsDragged();
    invokeUp ? InteractEvent() : DisabledEvent();
}
