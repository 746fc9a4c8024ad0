#include "engine/base/task_pool.h"

#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>

namespace engine {

struct TaskPool::Worker {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::queue<std::function<void()>> queue;  ///< The front stays queued while it runs.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return !queue.empty(); })) {
            const std::function<void()> work = std::move(queue.front());
            lock.unlock();
            work();
            lock.lock();
            queue.pop();
            changed.notify_all();
        }
    }
};

TaskPool::TaskPool() : worker(std::make_unique<Worker>()) {}

TaskPool::~TaskPool() {
    WaitUntilIdle();
}

void TaskPool::Submit(std::function<void()> work) {
    const std::scoped_lock lock(worker->mutex);
    worker->queue.push(std::move(work));
    worker->changed.notify_all();
}

void TaskPool::WaitUntilIdle() {
    std::unique_lock lock(worker->mutex);
    worker->changed.wait(lock, [this] { return worker->queue.empty(); });
}

}  // namespace engine
