#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/recycled.h"
#include "engine/scene/clock.h"
#include "engine/scene/ref.h"

namespace engine {

/// The points in a frame at which routines resume.
enum class Phase { PhysicsStep, PoolWork, Frame, EndOfFrame };

/// Something a routine can `co_await`. It lives in the suspended coroutine, and is asked once per `phase`.
class Wait {
public:
    const Phase phase;

    virtual bool IsOver() const { return true; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const;
    void await_resume() const {}

protected:
    explicit Wait(Phase phase) : phase(phase) {}
    ~Wait() = default;
};

struct NextFrame final : Wait {
    NextFrame() : Wait(Phase::Frame) {}
};

/// After this frame is drawn.
struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(Phase::EndOfFrame) {}
};

struct NextPhysicsStep final : Wait {
    NextPhysicsStep() : Wait(Phase::PhysicsStep) {}
};

/// Waits, for at least a frame, until one of the clock's times has grown by `seconds`.
template <double Clock::*time>
class Delay final : public Wait {
public:
    explicit Delay(float seconds) : Wait(Phase::Frame), end(Clock::Get().*time + seconds) {}
    bool IsOver() const override { return Clock::Get().*time >= end; }

private:
    double end;
};

using Seconds = Delay<&Clock::gameTime>;
using RealSeconds = Delay<&Clock::realTime>;

/// Goes on at once if the condition holds, and otherwise tests it every frame.
template <class Condition>
class Until final : public Wait {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "capture by reference: g++ 12 destroys a lambda's copies twice inside co_await");

public:
    explicit Until(Condition condition) : Wait(Phase::Frame), condition(condition) {}
    bool IsOver() const override { return condition(); }
    bool await_ready() const { return condition(); }

private:
    Condition condition;
};

namespace routine_detail {

template <class T>
struct Outcome {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct Outcome<void> {
    void return_void() {}
    void Take() {}
};

struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> caller;

    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
};

}  // namespace routine_detail

/// A coroutine that does nothing until a component starts it or another one awaits it; it then runs at once up to its
/// first wait. It outlives the call that made it, so it takes its parameters by value.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : routine_detail::Outcome<T> {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        routine_detail::ResumeCaller final_suspend() noexcept { return {{}, caller}; }
        void unhandled_exception() { exception = std::current_exception(); }

        // Routines are started and ended all the time, and their frames come in few sizes.
        static void* operator new(size_t size) { return TakeBlock(size); }
        static void operator delete(void* frame, size_t size) noexcept { GiveBackBlock(frame, size); }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    T await_resume() {
        if (coroutine.promise().exception) std::rethrow_exception(coroutine.promise().exception);
        return coroutine.promise().Take();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

using Routine = Task<void>;

struct Fiber;

/// A started routine. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Fiber> fiber) : fiber(fiber) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([*this] { return !IsRunning(); });
    }

private:
    Ref<Fiber> fiber;
};

}  // namespace engine
