/*
 * Takes the horizontal travel and turning of a root bone out of its clips, so that they can move
 * something else. `Travel` measures them between two times by comparing poses, and `Pin` removes
 * them from the blended pose, keeping height and lean. Rest values and slots are taken at
 * construction, so the clips must be bound before that and the bone must still be at rest.
 */
#include "engine/animation/root_motion.h"

namespace engine {
namespace {

Quat Yaw(float angle) {
    return AngleAxis(angle, axis::up);
}

}  // namespace

RootBone::RootBone(Rig& rig, const SceneObject& bone)
    : restPosition(bone.LocalPosition()), restRotation(bone.LocalRotation()) {
    for (size_t i = 0; i < rig.Slots().size(); ++i) {
        const Rig::Slot& slot = rig.Slots()[i];
        if (slot.target.Get() != &bone) continue;
        if (slot.kind == Rig::Slot::Kind::Position) positionSlot = i;
        if (slot.kind == Rig::Slot::Kind::Rotation) rotationSlot = i;
    }
}

float RootBone::YawOf(Quat rotation) const {
    // Takes off the rest rotation first, so a bone at rest has yaw 0 however it is oriented.
    const Vec3 facing = rotation * Inverse(restRotation) * axis::forward;
    return Degrees(std::atan2(facing.x, facing.z));
}

RootMotion RootBone::PoseAt(const Rig::Binding& binding, float time) const {
    RootMotion pose;
    for (size_t i = 0; i < binding.slots.size(); ++i) {
        const Track& track = binding.clip->tracks[i];
        // An empty slot equals no index, so a clip without such a track contributes no movement.
        if (binding.slots[i] == positionSlot) pose.translation = Horizontal(track.Sample(time));
        if (binding.slots[i] == rotationSlot) pose.yaw = YawOf(track.SampleRotation(time));
    }
    return pose;
}

RootMotion RootBone::Between(const Rig::Binding& binding, float from, float to) const {
    const RootMotion start = PoseAt(binding, from);
    const RootMotion end = PoseAt(binding, to);
    // The path is turned back by the starting yaw and so is relative to the heading at the start.
    // The turn takes the short way: 170 to -170 is 20.
    return {Yaw(-start.yaw) * (end.translation - start.translation), DeltaAngle(start.yaw, end.yaw)};
}

RootMotion RootBone::Travel(const Rig::Binding& binding, float from, float to, bool loop) const {
    const float length = binding.clip->length;
    if (!loop || length <= 0) return Between(binding, from, to);

    const bool wraps = std::floor(from / length) != std::floor(to / length);
    if (!wraps) return Between(binding, Repeat(from, length), Repeat(to, length));
    // With length 2, a step from 1.8 to 2.3 is measured as 1.8 to 2 and then 0 to 0.3. Backwards
    // the seam is 0, and the second part starts at the length.
    const float seam = to > from ? length : 0;
    const RootMotion first = Between(binding, Repeat(from, length), seam);
    const RootMotion second = Between(binding, length - seam, Repeat(to, length));
    // The second part is relative to its own start, so it is turned by what the first has already
    // turned.
    return {first.translation + Yaw(first.yaw) * second.translation, first.yaw + second.yaw};
}

// Changes the blended values in place, so it belongs after the last `CloseLayer` and before
// `Apply`.
void RootBone::Pin(Rig& rig) const {
    if (positionSlot) {
        Vec4& position = rig.Slots()[*positionSlot].value;
        position = {restPosition.x, position.y, restPosition.z, 0};
    }
    if (rotationSlot) {
        Vec4& rotation = rig.Slots()[*rotationSlot].value;
        rotation = Pack(Yaw(-YawOf(Unpack(rotation))) * Unpack(rotation));
    }
}

}  // namespace engine
