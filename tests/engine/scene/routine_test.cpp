/*
 * Checks when routines and delayed calls run, what ends them and how they work with the thread
 * pool. A routine started on the owner component runs at once up to its first wait, and RunFrames
 * or RunSeconds then carries it on. Most results show in a shared counter whose exact value tells
 * which steps ran and in what order. Routines written as lambdas are named locals, because a
 * coroutine reaches its captures through the lambda object, which must outlive it.
 */
#include <algorithm>
#include <array>

#include "engine/scene/pool_work.h"
#include "engine/scene/tracer.h"

namespace engine {
namespace {

class RoutineTest : public EngineTest {
protected:
    Task<int> Double(int value) {
        co_await NextFrame{};
        co_return 2 * value;
    }

    // Counts once on starting and once per frame after that, and never ends by itself.
    Routine CountFrames() {
        while (true) {
            ++count;
            co_await NextFrame{};
        }
    }

    // Takes the wait by value, so that it lives in the routine's own frame for as long as the
    // routine is suspended.
    template <class Waiting>
    Routine CountAfter(Waiting waiting) {
        static_cast<void>(co_await waiting);  // What the wait gives, such as pool work's outcome, is of no interest.
        ++count;
    }

    Tracer& owner = CreateObject("Owner").Add<Tracer>();
    int count = 0;
};

TEST_F(RoutineTest, RunsAtOnceAndAwaitsOtherRoutines) {
    const auto outer = [this]() -> Routine {
        count = 1;
        count = co_await Double(21);
    };
    const RoutineHandle first = owner.Start(outer());
    const RoutineHandle second = owner.Start(CountAfter(first));
    EXPECT_EQ(count, 1);
    RunFrames();
    // Double gives 42 and the waiting routine adds 1, all in one frame. Were the second to go on
    // before the first had ended, the result would be 42.
    EXPECT_EQ(count, 43);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, OnlyRealTimePassesWhilePaused) {
    SetTimeScale(0);
    owner.Start(CountAfter(Seconds{0.5f}));
    owner.Start(CountAfter(NextPhysicsStep{}));
    owner.CallAfter(0.5f, [this] { ++count; });
    owner.Start(CountAfter(RealSeconds{0.5f}));
    owner.Start(CountAfter(EndOfFrame{}));
    RunSeconds(1);
    // Only the real-time wait and the end of the frame come round at scale 0.
    EXPECT_EQ(count, 2);
    SetTimeScale(2);
    // At scale 2 this is 0.6 seconds of scaled time, enough for both waits of 0.5 and for a
    // physics step.
    RunSeconds(0.3f);
    EXPECT_EQ(count, 5);
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
    owner.Start(CountFrames());
    owner.SetEnabled(false);
    RunFrames(2);
    owner.Object().SetActive(false);
    // Started on an inactive object, it must not run even once. The count stays at the 3 reached
    // before: one at the start and two frames while disabled.
    owner.Start(CountFrames());
    owner.Object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWait) {
    RoutineHandle handle;
    // Destroying the owner comes last, since each pass starts a routine on it.
    const std::function<void()> endings[] = {[&] { handle.Stop(); }, [&] { owner.StopRoutines(); },
                                             [&] {
                                                 owner.Object().SetActive(false);
                                                 owner.Object().SetActive(true);
                                             },
                                             [&] { owner.Object().Destroy(); }};
    const auto routine = [this](std::function<void()> end) -> Routine {
        const std::string local(100, 'x');
        // Start runs the routine before it returns, so without this wait the handle would not be
        // assigned yet when the first ending stops it.
        co_await NextFrame{};
        end();
        // Reads a local after the routine was ended from within, so its frame must last until the
        // next wait. CountFrames then makes 100 into 101, and the remaining frames must not resume
        // it.
        count = static_cast<int>(local.size());
        co_await CountFrames();
    };
    for (const auto& ending : endings) {
        handle = owner.Start(routine(ending));
        RunFrames(3);
        EXPECT_EQ(count, 101);
    }
}

TEST_F(RoutineTest, EachLiveRoutineKeepsItsOwnLocals) {
    std::vector<int> seen;
    const auto hold = [&seen](int value, int frames) -> Routine {
        // Used after the waits, so the array is kept in the coroutine frame, where a frame given
        // out twice would overwrite it.
        const std::array<int, 16> local = [value] {
            std::array<int, 16> filled;
            filled.fill(value);
            return filled;
        }();
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        if (std::ranges::count(local, value) == 16) seen.push_back(value);
    };
    // Those that end free their frames while the others wait, and the later ones must not be given a live one.
    for (int value = 0; value < 6; ++value) owner.Start(hold(value, value % 2 == 0 ? 1 : 4));
    // Ends 0, 2 and 4, whose waits are one frame long, while 1, 3 and 5 are still waiting.
    RunFrames(2);
    for (int value = 6; value < 9; ++value) owner.Start(hold(value, 1));
    RunFrames(4);
    EXPECT_THAT(seen, testing::UnorderedElementsAre(0, 2, 4, 6, 7, 8, 1, 3, 5));
}

TEST_F(RoutineTest, RepeatingCallsGoOnUntilCancelled) {
    // Calls come at 0 and 0.25 seconds, so two fit into 0.3. The third cancels the calls from
    // inside itself, and the 2 seconds after that must add nothing.
    owner.CallEvery(0, 0.25f, [this] {
        if (++count == 3) owner.CancelCalls();
    });
    RunSeconds(0.3f);
    EXPECT_EQ(count, 2);
    RunSeconds(2);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, PoolWorkGivesItsValueOrItsFailure) {
    std::string outcome;
    const auto routine = [&]() -> Routine {
        const auto parse = [](const std::string& text) -> Result<int> { return std::stoi(text); };
        const Result<int> good = co_await OnPool(parse, std::string(40, '0') + "7");
        const Result<int> bad = co_await OnPool(parse, std::string("x"));
        // What stoi throws for "x" arrives as a failed result with the exception's text, and does
        // not escape into the routine.
        outcome = fmt::format("{} {}", *good, bad.Reason());
    };
    owner.Start(routine());
    RunFrames(2);
    EXPECT_EQ(outcome, "7 stoi");
}

TEST_F(RoutineTest, PoolWorkOfOneKindNeverSharesAJobWithWorkUnderWay) {
    // The first piece is dropped while it waits, so its job is kept but still running; forty more of the same kind are
    // queued behind it, more than the pool's ring has room for at first.
    std::atomic<bool> go = false;
    std::string run;  // What the pool was given, piece by piece.
    // The append takes no lock and the test expects the order of queueing, so these pieces must
    // run one after another.
    const auto echo = [](std::atomic<bool>* gate, std::string* given, const std::string& text) {
        gate->wait(false);
        *given += text;
        return Result<std::string>(text);
    };
    static_cast<void>(OnPool(echo, &go, &run, std::string(20, 'a')));
    std::string outcome;
    const auto routine = [&]() -> Routine {
        // The call inside decltype is not evaluated, so it queues nothing.
        std::vector<decltype(OnPool(echo, &go, &run, std::string()))> pieces;
        pieces.reserve(40);
        for (int i = 0; i < 40; ++i) pieces.push_back(OnPool(echo, &go, &run, fmt::format("{:>20}", i)));
        for (auto& piece : pieces) outcome += *co_await piece;
    };
    owner.Start(routine());
    // Start has already queued all forty pieces by now, because the routine runs up to its first
    // await. The value is set before the notification, as a waiter that still sees false goes back
    // to sleep.
    go = true;
    go.notify_all();
    RunFrames(45);  // An awaited piece gives its outcome in a later pass.
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += fmt::format("{:>20}", i);
    EXPECT_EQ(outcome, expected);
    // The dropped piece ran as well, and first.
    EXPECT_EQ(run, std::string(20, 'a') + expected);
}

TEST_F(RoutineTest, PoolWorkFinishesAfterItsOwnerIsGone) {
    std::atomic<bool> ownerGone = false;
    const auto write = [](std::atomic<bool>* go, const Path& file) {
        go->wait(false);
        return ReplaceFile(file, "written");
    };
    owner.Start(CountAfter(OnPool(write, &ownerGone, folder.path / "late")));
    // The work is still held at its gate here, so destroying the scene must not wait for it. The
    // owner reference is dead from now on.
    World::Get().DestroyScene();
    ownerGone = true;
    ownerGone.notify_all();
    RunFrames(2);
    // The routine went with its owner, so it never counts, while the file is written all the same.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(*ReadFile(folder.path / "late"), "written");
}

}  // namespace
}  // namespace engine
