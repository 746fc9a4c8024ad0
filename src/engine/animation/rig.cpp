/*
 * Binds clips to fields and blends their samples into one pose. `Bind` gives each field a slot,
 * shared by all clips that drive it, and checks every target in advance. In a frame, `Add` gathers
 * weighted samples in the slots, `CloseLayer` averages them and lays them over what is below, and
 * `Pass` queues events. `Apply` then writes the driven slots before it sends the queue, so
 * receivers find the new pose in place.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/scene/source.h"

namespace engine {
namespace {

using Kind = Rig::Slot::Kind;

Described& Resolve(SceneObject& root, const std::string& path) {
    const Scope scope{.holder = &root, .fileTop = &root};
    const Json text = path;
    Described* target = Source(text, "a clip", &scope).Target();
    if (!target) throw ContentError(fmt::format("a clip cannot reach \"{}\": its paths start at its player", path));
    return *target;
}

bool Answers(const SceneObject& object, std::string_view operation) {
    return std::ranges::any_of(object.Components(), [operation](const auto& component) {
        return component->GetType().FindOperation(operation) != nullptr;
    });
}

// Only a scene object gets the special kinds, which is what allows `WriteSlot` to cast by kind. A
// component's field stays a plain field even under one of these names.
Kind KindOf(const Described& target, std::string_view field) {
    if (!dynamic_cast<const SceneObject*>(&target)) return Kind::Field;
    if (field == "localPosition") return Kind::Position;
    if (field == "localEulerAngles") return Kind::Rotation;
    if (field == "localScale") return Kind::Scale;
    return Kind::Field;
}

Vec4 ReadSlot(const Rig::Slot& slot) {
    if (slot.kind == Kind::Rotation) return Pack(static_cast<SceneObject&>(*slot.target).LocalRotation());
    // `SlotFor` accepted the field because `ToKey` could read its value.
    return ToKey(slot.member->Get(slot.target->Self()))->second;
}

Json FromKey(Track::Shape shape, Vec4 value) {
    switch (shape) {
        // A blended flag may lie in between: 0.6 of on over off comes to 0.6 and counts as on.
        case Track::Shape::Flag: return value.x >= 0.5f;
        case Track::Shape::Number: return double{value.x};
        case Track::Shape::List2: return Json::Array({double{value.x}, double{value.y}});
        case Track::Shape::List3: return Json::Array({double{value.x}, double{value.y}, double{value.z}});
        default: return Json::Array({double{value.x}, double{value.y}, double{value.z}, double{value.w}});
    }
}

void WriteSlot(const Rig::Slot& slot, Described& target) {
    const auto object = [&target]() -> SceneObject& { return static_cast<SceneObject&>(target); };
    switch (slot.kind) {
        case Kind::Position: return object().SetLocalPosition(slot.value);
        case Kind::Rotation: return object().SetLocalRotation(AsRotation(slot.value));
        case Kind::Scale: return object().SetLocalScale(slot.value);
        case Kind::Field:
            return slot.member->set(target.Self(), Source(FromKey(slot.shape, slot.value), slot.member->name));
    }
}

/// A rotation and its negation are the same; only those on one side can be averaged.
Vec4 Aligned(const Rig::Slot& slot, Vec4 value, Vec4 with) {
    // Against a sum that is still zero the dot product is 0, so a layer's first rotation is taken
    // as it is.
    return slot.kind == Kind::Rotation && glm::dot(value, with) < 0 ? -value : value;
}

/// Whether `moment`, or its repeat after any number of periods, lies on the way from one time to the other.
bool IsPassed(float moment, float period, float from, float to) {
    // Playing backwards is turned into playing forwards by negating everything: 1 on the way from
    // 1.2 to 0.8 becomes -1 on the way from -1.2 to -0.8.
    if (to < from) return IsPassed(-moment, period, -from, -to);
    // Moves the moment to its first repeat at or after `from`. With moment 0.5, period 2 and a
    // step from 4.1 to 4.6, ceil(1.8) is 2 and the moment becomes 4.5, which is passed.
    if (period > 0) moment += std::ceil((from - moment) / period) * period;
    // With the start included and the end left out, a moment on the border of two steps counts
    // once, and a step of no length passes nothing.
    return moment >= from && moment < to;
}

}  // namespace

Rig::Binding Rig::Bind(SceneObject& root, Asset<Clip> clip) {
    if (!clip) throw ContentError("a clip is missing");
    Binding binding{std::move(clip)};
    // Slots run parallel to the clip's tracks, and event targets to its events; `Add` and `Pass`
    // match them by index.
    for (const Track& track : binding.clip->tracks) binding.slots.push_back(SlotFor(root, track));
    for (const ClipEvent& event : binding.clip->events) {
        auto* target = dynamic_cast<SceneObject*>(&Resolve(root, event.target));
        if (!target || !Answers(*target, event.operation)) {
            throw ContentError(fmt::format("a clip sends \"{}\", which \"{}\" does not answer", event.operation,
                                           target ? target->name : event.target));
        }
        binding.eventTargets.emplace_back(target);
    }
    return binding;
}

size_t Rig::SlotFor(SceneObject& root, const Track& track) {
    Described& target = Resolve(root, track.target);
    const Member* member = target.GetType().FindValue(track.field);
    const auto current = member && member->set ? ToKey(member->Get(target.Self())) : std::nullopt;
    // The field must be writable and hold the same shape as the keys. `Rotation` is exempt, since
    // the angles field reads as a list of three.
    if (!current || (current->first != track.shape && track.shape != Track::Shape::Rotation)) {
        throw ContentError(fmt::format("a clip's keys fit no field \"{}\" of \"{}\"", track.field, track.target));
    }
    const auto known = std::ranges::find_if(
        slots, [&](const Slot& slot) { return slot.member == member && slot.target.Get() == &target; });
    // Two tracks for one field get the same slot, which is how they blend. Slots are never removed
    // or reordered, so the indices in bindings and masks stay valid.
    if (known != slots.end()) return known - slots.begin();
    slots.push_back({target, member, KindOf(target, track.field), current->first});
    return slots.size() - 1;
}

void Rig::Add(const Binding& binding, float time, float weight) {
    if (weight <= 0) return;
    for (size_t i = 0; i < binding.slots.size(); ++i) {
        const Track& track = binding.clip->tracks[i];
        Slot& slot = slots[binding.slots[i]];
        // Written angles become a rotation here as well, so they can blend with rotations from a
        // model.
        const Vec4 sample = slot.kind == Kind::Rotation ? Pack(track.SampleRotation(time)) : track.Sample(time);
        slot.sum += Aligned(slot, sample, slot.sum) * weight;
        slot.weight += weight;
    }
}

void Rig::CloseLayer(float weight, const std::vector<bool>& mask) {
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // Emptied before any slot is skipped; otherwise a masked slot would carry this layer's
        // samples into the next.
        const float total = std::exchange(slot.weight, 0);
        const Vec4 sum = std::exchange(slot.sum, {});
        if (total == 0 || !slot.target || (!mask.empty() && !mask[i])) continue;
        if (!slot.rest) slot.rest = ReadSlot(slot);
        // The first layer of a frame lies on the rest value, not on last frame's result; otherwise
        // a clip at partial weight would creep further towards its full pose each frame.
        const Vec4 below = std::exchange(slot.driven, true) ? slot.value : *slot.rest;
        // With a rest of 2 and a single sample of 10 at weight 0.25, the sum is 2.5, the average
        // 10 and the result 4. Weights that total more than 1 still average, but cover no more
        // than fully.
        slot.value = Lerp(below, Aligned(slot, sum / total, below), Clamp01(total) * weight);
    }
}

void Rig::Pass(const Binding& binding, float from, float to, Wrap wrap) {
    const float length = binding.clip->length;
    const float period = wrap == Wrap::Loop ? length : wrap == Wrap::PingPong ? 2 * length : 0;
    for (size_t i = 0; i < binding.eventTargets.size(); ++i) {
        const ClipEvent& event = binding.clip->events[i];
        // On the way back a ping-pong clip meets an event at its negated time plus whole periods:
        // for length 2 and an event at 0.5, at -0.5 + 4 = 3.5. An event at either end meets both
        // conditions at once and is still queued once.
        if (IsPassed(event.time, period, from, to) ||
            (wrap == Wrap::PingPong && IsPassed(-event.time, period, from, to))) {
            dueEvents.emplace_back(binding.eventTargets[i], &event);
        }
    }
}

void Rig::Apply() {
    for (Slot& slot : slots) {
        // A slot that no layer drove this frame is not written, so its field stays as it is.
        if (std::exchange(slot.driven, false) && slot.target) WriteSlot(slot, *slot.target);
    }
    for (const auto& [target, event] : dueEvents) {
        if (target) target->Send(event->operation, {event->argument});
    }
    dueEvents.clear();
}

}  // namespace engine
