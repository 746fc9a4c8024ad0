#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/task_pool.h"

namespace engine {

/// One call for the task pool, with copies of its arguments. Jobs of one kind are kept once over, with their
/// arguments' room, and taken again for the next call of that kind; so a call that copies no more than the one before
/// it takes no memory. A text's copy keeps as much room as the text, and when it needs more, room to grow to twice the
/// text's length. Jobs are taken and given back on the main thread alone; the pool only runs them.
template <class R, class Function, class... Args>
struct PoolJob {
    Function function;
    std::tuple<Args...> arguments;
    R result = Failure{};
    /// Set by the pool once it is done with the job; until then the job is neither read nor taken again.
    std::atomic<bool> done = true;

    void Run() {
        try {
            result = std::apply(function, std::as_const(arguments));
        } catch (const std::exception& error) {
            result = Failure{error.what()};
        }
        done.store(true, std::memory_order_release);
    }

    /// Kept jobs; those given back before they were done stay until they are.
    static std::vector<std::unique_ptr<PoolJob>>& Kept() {
        static std::vector<std::unique_ptr<PoolJob>> kept;
        return kept;
    }

    /// A kept job that the pool is done with, or a new one, last among the kept.
    static std::unique_ptr<PoolJob>& Idle() {
        std::vector<std::unique_ptr<PoolJob>>& kept = Kept();
        const auto idle = std::ranges::find_if(kept, [](const auto& job) { return job->IsDone(); });
        if (idle == kept.end()) {
            kept.push_back(std::make_unique<PoolJob>());
        } else {
            std::iter_swap(idle, kept.end() - 1);
        }
        return kept.back();
    }

    /// Takes a kept job, or a new one, and hands it to the pool.
    static PoolJob& Start(const Function& function, const Args&... arguments) {
        PoolJob& job = *Idle().release();
        Kept().pop_back();
        job.function = function;
        job.Copy(arguments...);
        job.done.store(false, std::memory_order_relaxed);
        TaskPool::Get().Submit([&job] { job.Run(); });
        return job;
    }

    /// Keeps a job with room for copies of these arguments, so that even the first call of this kind takes no memory
    /// when it copies no more.
    static void KeepRoomFor(const Args&... arguments) { Idle()->Copy(arguments...); }

    void Copy(const Args&... values) {
        std::apply([&values...](Args&... copies) { (CopyInto(copies, values), ...); }, arguments);
    }

    template <class T>
    static void CopyInto(T& copy, const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (copy.capacity() < value.capacity()) copy.reserve(std::max(2 * value.size(), value.capacity()));
        }
        copy = value;
    }

    /// Once it is no longer wanted; the pool may still be running it.
    void GiveBack() { Kept().emplace_back(this); }
    bool IsDone() const { return done.load(std::memory_order_acquire); }
};

}  // namespace engine
