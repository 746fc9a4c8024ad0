#pragma once

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/pool_job.h"
#include "engine/scene/routine.h"

namespace engine {

/// Work under way on the task pool. Awaiting it gives its `Result`, on the main thread and never in the same pass.
/// The work runs to its end even when nobody waits for it any more.
template <class R, class Function, class... Args>
class PoolWork final : public Wait {
public:
    using Job = PoolJob<R, Function, Args...>;

    PoolWork(const Function& function, const Args&... arguments)
        : Wait(Phase::PoolWork), job(&Job::Start(function, arguments...)) {}
    PoolWork(PoolWork&& other) noexcept : Wait(Phase::PoolWork), job(std::exchange(other.job, nullptr)) {}
    PoolWork& operator=(PoolWork&&) = delete;
    ~PoolWork() {
        if (job) job->GiveBack();
    }

    bool IsOver() const override { return job->IsDone(); }
    /// Once, when the work is over.
    R Take() { return std::move(job->result); }
    R await_resume() { return Take(); }

private:
    Job* job;
};

/// Starts `function(arguments...)`, which returns a `Result`, on the task pool. It works on copies and captures
/// nothing, which keeps it away from the scene. To join several, start them all and then await each.
template <class Function, class... Args>
auto OnPool(Function function, const Args&... arguments) {
    static_assert(std::is_pointer_v<Function> || std::is_empty_v<Function>, "pass values instead of capturing them");
    using R = std::invoke_result_t<Function, const std::decay_t<Args>&...>;
    return PoolWork<R, Function, std::decay_t<Args>...>(function, arguments...);
}

/// Keeps room for a later `OnPool(function, arguments...)` to copy arguments no larger than these without taking
/// memory.
template <class Function, class... Args>
void KeepRoomOnPool(const Function&, const Args&... arguments) {
    using R = std::invoke_result_t<Function, const std::decay_t<Args>&...>;
    PoolJob<R, Function, std::decay_t<Args>...>::KeepRoomFor(arguments...);
}

}  // namespace engine
