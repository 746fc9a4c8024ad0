#pragma once

#include <functional>
#include <memory>

#include "engine/base/service.h"

namespace engine {

/// Runs work off the main thread, one piece at a time in the order given. The work is file traffic, for which order
/// is worth more than width: two writes of one file land as they were asked for, and a read sees the writes before it.
class TaskPool : public Service<TaskPool> {
public:
    TaskPool();
    /// Finishes the work that is left, so that quitting never drops a write.
    ~TaskPool();

    /// `work` must not throw.
    void Submit(std::function<void()> work);
    void WaitUntilIdle();

private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace engine
