/*
 * Runs coroutines and delayed calls on behalf of the entities that own them. `Start` runs a
 * routine up to its first wait; from then on `Resume` and `MakeDueCalls` walk their lists and
 * continue what is due. What is over is only marked, and stays in its list until `Sweep` erases
 * it. `running` is the fiber whose code is executing, which is how a `Wait` finds the fiber to
 * suspend.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Visits the entries that the list holds now, and none that the visits add.
template <class List, class Visit>
void ForEachPresent(List& list, Visit visit) {
    // The count is fixed before the first visit, and a list's iterators survive additions. Visits
    // must not erase entries, hence the marks.
    auto entry = list.begin();
    for (size_t left = list.size(); left > 0; --left, ++entry) visit(*entry);
}

}  // namespace

Fiber::Fiber(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

void Wait::await_suspend(std::coroutine_handle<> coroutine) const {
    Scheduler::Get().Suspend(*this, coroutine);
}

bool RoutineHandle::IsRunning() const {
    return fiber && !fiber->ended;
}

void RoutineHandle::Stop() const {
    if (fiber) fiber->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Fiber& fiber = fibers.emplace_back(owner, std::move(routine));
    fiber.innermost = fiber.routine.coroutine;
    const RoutineHandle handle(fiber);
    // Handles of finished routines are dropped here, so the owner's list does not grow with every
    // start.
    std::erase_if(owner.routines, [](RoutineHandle each) { return !each.IsRunning(); });
    owner.routines.push_back(handle);
    Run(fiber);
    return handle;
}

void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> coroutine) {
    // This may be a routine that the fiber's own one awaits, so `Run` has to continue here and not
    // at the outermost.
    running->innermost = coroutine;
    running->wait = &wait;
    running->waitingSince = Clock::Get().frame;
}

void Scheduler::Resume(Phase phase) {
    ForEachPresent(fibers, [this, phase](Fiber& fiber) {
        if (fiber.ended || fiber.wait->phase != phase) return;
        // A wait begun in frame 7 is first looked at in frame 8.
        if (phase == Phase::Frame && fiber.waitingSince == Clock::Get().frame) return;
        bool over = false;
        if (!World::Get().Guard(*fiber.owner, [&] { over = fiber.wait->IsOver(); })) fiber.ended = true;
        if (over) Run(fiber);
    });
}

void Scheduler::Run(Fiber& fiber) {
    // A routine may start another while it runs, so the outer fiber is put back afterwards.
    Fiber* const outer = std::exchange(running, &fiber);
    // Cleared first, so that a wait found after resuming is a new one; still null means that the
    // routine ran to its end.
    fiber.wait = nullptr;
    fiber.innermost.resume();
    running = outer;
    if (fiber.wait) return;
    fiber.ended = true;
    World::Get().Guard(*fiber.owner, [&fiber] { fiber.routine.await_resume(); });
}

void Scheduler::Schedule(Entity& owner, float delay, std::optional<float> interval, std::function<void()> call) {
    calls.push_back({owner, Clock::Get().gameTime + delay, interval, std::move(call)});
}

void Scheduler::CancelCalls(const Entity& owner) {
    for (DelayedCall& each : calls) {
        if (each.owner.Get() == &owner) each.owner = nullptr;
    }
}

bool Scheduler::HasCalls(const Entity& owner) const {
    return std::ranges::any_of(calls, [&owner](const DelayedCall& each) { return each.owner.Get() == &owner; });
}

void Scheduler::MakeDueCalls() {
    ForEachPresent(calls, [now = Clock::Get().gameTime](DelayedCall& each) {
        if (!each.owner || each.due > now) return;
        const Entity& owner = *each.owner;
        if (each.interval) {
            // Counted from the due time, so that late frames cause no drift. Due at 1.0 with an
            // interval of 0.5 and the clock at 2.2, it is called now, then in the next two passes,
            // and is next due at 2.5.
            each.due += *each.interval;
        } else {
            // Emptied before the call, so that `HasCalls` no longer counts it from within.
            each.owner = nullptr;
        }
        World::Get().Guard(owner, each.call);
    });
}

void Scheduler::Sweep() {
    fibers.remove_if([](const Fiber& fiber) { return fiber.ended; });
    calls.remove_if([](const DelayedCall& each) { return !each.owner; });
}

}  // namespace engine
