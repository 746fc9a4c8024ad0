/*
 * Keeps one thread that drains a ring of queued functions under a mutex. Submit adds at the back
 * and wakes the thread, which runs the front one unlocked and only then counts it as done.
 * WaitUntilIdle therefore also waits for the piece now running, and must not be called from inside
 * one.
 */
#include "engine/base/task_pool.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct TaskPool::Worker {
    std::mutex mutex;
    std::condition_variable_any changed;
    /// A ring, so that queuing work takes no memory once it has had room for as much at once. The front stays queued
    /// while it runs.
    std::vector<std::function<void()>> ring = std::vector<std::function<void()>>(16);
    size_t front = 0;
    size_t queued = 0;
    // Declared last, so the members it uses are built before it starts and outlive its join.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};

    void Push(std::function<void()> work) {
        if (queued == ring.size()) {
            // Brings the oldest piece to index 0 before growing, so a full ring of 16 puts the
            // next one at (0 + 16) % 32 = 16.
            std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(front), ring.end());
            front = 0;
            ring.resize(ring.size() * 2);
        }
        ring[(front + queued++) % ring.size()] = std::move(work);
    }

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while work is queued.
        while (changed.wait(lock, stop, [this] { return queued > 0; })) {
            const std::function<void()> work = std::move(ring[front]);
            lock.unlock();
            work();
            lock.lock();
            front = (front + 1) % ring.size();
            --queued;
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
    worker->Push(std::move(work));
    worker->changed.notify_all();
}

void TaskPool::WaitUntilIdle() {
    std::unique_lock lock(worker->mutex);
    worker->changed.wait(lock, [this] { return worker->queued == 0; });
}

}  // namespace engine
