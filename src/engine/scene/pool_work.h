#pragma once

#include <atomic>
#include <memory>

#include "engine/base/errors.h"
#include "engine/base/task_pool.h"
#include "engine/scene/routine.h"

namespace engine {

/// Work under way on the task pool. Awaiting it gives its `Result`, on the main thread and never in the same pass.
/// The work runs to its end even when nobody waits for it any more.
template <class R>
class PoolWork final : public Wait {
public:
    explicit PoolWork(std::function<R()> work) : Wait(Phase::PoolWork) {
        TaskPool::Get().Submit([shared = shared, work = std::move(work)] {
            try {
                shared->result = work();
            } catch (const std::exception& error) {
                shared->result = Failure{error.what()};
            }
            shared->done = true;
        });
    }

    bool IsOver() const override { return shared->done; }
    /// Once, when the work is over.
    R Take() { return std::move(shared->result); }
    R await_resume() { return Take(); }

private:
    struct Shared {
        R result = Failure{};
        std::atomic<bool> done = false;
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

/// Starts `function(arguments...)`, which returns a `Result`, on the task pool. It works on copies and captures
/// nothing, which keeps it away from the scene. To join several, start them all and then await each.
template <class Function, class... Args>
auto OnPool(Function function, Args... arguments) {
    static_assert(std::is_pointer_v<Function> || std::is_empty_v<Function>, "pass values instead of capturing them");
    using R = std::invoke_result_t<Function, const Args&...>;
    return PoolWork<R>([function, ... arguments = std::move(arguments)] { return function(arguments...); });
}

}  // namespace engine
