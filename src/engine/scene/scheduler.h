#pragma once

#include <functional>
#include <list>

#include "engine/base/service.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine, with the routines that it is awaiting in turn.
struct Fiber : Entity {
    Fiber(Component& owner, Routine routine);

    Ref<Component> owner;
    Routine routine;
    std::coroutine_handle<> innermost;
    const Wait* wait = nullptr;  ///< Null while it runs.
    uint64_t waitingSince = 0;   ///< A frame number.
    bool ended = false;
};

/// Resumes routines and makes delayed calls, each in the order they were started. Components are its public face.
class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Suspend(const Wait& wait, std::coroutine_handle<> coroutine);
    void Resume(Phase phase);

    /// Without an `interval` the call is made once.
    void Schedule(Entity& owner, float delay, std::optional<float> interval, std::function<void()> call);
    void CancelCalls(const Entity& owner);
    bool HasCalls(const Entity& owner) const;
    void MakeDueCalls();

    /// Frees what has ended. Only while no routine or call is running.
    void Sweep();

private:
    struct DelayedCall {
        Ref<Entity> owner;  ///< Emptied when the call is over.
        double due;
        std::optional<float> interval;
        std::function<void()> call;
    };

    void Run(Fiber& fiber);

    // Lists, because running an entry may add more.
    std::list<Fiber, Recycled<Fiber>> fibers;
    std::list<DelayedCall, Recycled<DelayedCall>> calls;
    Fiber* running = nullptr;
};

}  // namespace engine
