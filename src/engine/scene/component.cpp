/*
 * Brings a component's hooks in line with its switches and its object's state, and hands timing to
 * Scheduler and removal to World. Reconcile is the one place here that runs hooks: creation comes
 * first, then changes of `live`, each through World::Guard.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool on) {
    // While Built, only the flag changes, so reading "enabled" from a file runs no hook. Creation
    // takes the flag into account later.
    if (std::exchange(enabled, on) != on && stage != Stage::Built) Reconcile();
}

void Component::Reconcile() {
    World& world = World::Get();
    if (stage == Stage::Built && object->IsActive() && !dying) {
        // Set before OnCreate, so that a hook flipping `enabled` neither creates again nor goes
        // live early.
        stage = Stage::Creating;
        world.Enlist(*this);
        world.Guard(*this, [this] { OnCreate(); });
        stage = Stage::Created;
    }
    const bool shouldLive = stage >= Stage::Created && enabled && object->IsActive() && !dying;
    // `live` changes before the hook runs, so a nested call compares against the new state and
    // does not repeat the hook.
    if (std::exchange(live, shouldLive) == shouldLive) return;
    if (live && stage == Stage::Created) world.AwaitStart(*this);
    world.Guard(*this, [this] { live ? OnEnable() : OnDisable(); });
}

void Component::DestroyComponent() {
    World::Get().Condemn(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (object->IsActive() && !dying) return Scheduler::Get().Start(*this, std::move(routine));
    LogWarning("{}:{} is inactive and cannot start a routine", object->FullPath(), type->name);
    return {};
}

void Component::StopRoutines() {
    for (const RoutineHandle routine : routines) routine.Stop();
    routines.clear();
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    // No interval means that the call is made once.
    Scheduler::Get().Schedule(*this, seconds, std::nullopt, std::move(call));
}

void Component::CallEvery(float firstDelay, float interval, std::function<void()> call) {
    Scheduler::Get().Schedule(*this, firstDelay, interval, std::move(call));
}

void Component::CancelCalls() {
    Scheduler::Get().CancelCalls(*this);
}

bool Component::HasCalls() const {
    return Scheduler::Get().HasCalls(*this);
}

}  // namespace engine
