/*
 * Measures five kinds of play in each of three levels, registered before main runs. Stand, Walk
 * and Save share MeasureFrames, which times frames one by one in a game without a window and
 * reports how uneven they are; they differ only in what they do before a frame. Enter and Draw
 * open a window, since their times include pictures, and put further findings in counters.
 * MeasureFrames and Draw rely on the fixed iteration count, to reserve space and to spread the
 * viewpoints.
 */
#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/allocations.h"
#include "bench/running_game.h"
#include "engine/input/devices.h"
#include "engine/render/post_volume.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/interaction/ui_object_info.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"
#include "game/save/save_game_handler.h"

namespace {

/// Long enough for a level's opening fades and notices to be over.
constexpr float settlingTime = 20;
constexpr Resolution windowSize{1280, 720};

double MillisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    size_t total = 0, resident = 0;
    // The second field is the resident size in pages: 51200 pages of 4096 bytes are 200 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// `act` is given each frame's number before the frame runs.
void MeasureFrames(benchmark::State& state, const char* level, const auto& act) {
    RunningGame game(level);
    game.RunFor(settlingTime);
    std::vector<double> times;
    // Reserved up front, since push_back falls between the two readings of the allocation count
    // and a growing list would be charged to the frame.
    times.reserve(state.max_iterations);
    int allocating = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = AllocationCount();
        times.push_back(MillisecondsOf([&] {
            act(times.size());
            game.RunFrame();
        }));
        // Counts frames, not allocations: a frame that calls new fifty times adds 1. Allocations
        // on other threads do not show.
        allocating += AllocationCount() > before;
    }
    std::ranges::sort(times);
    // Of 3000 sorted times these are numbers 2970 and 1500, counted from 0.
    state.counters["p99/median"] = times[times.size() * 99 / 100] / times[times.size() / 2];
    state.counters["worst ms"] = times.back();
    state.counters["frames that allocate"] = allocating;
}

void Stand(benchmark::State& state, const char* level) {
    MeasureFrames(state, level, [](size_t) {});
}

void Walk(benchmark::State& state, const char* level) {
    MeasureFrames(state, level, [](size_t) {
        constexpr Vec2 tightCircle{25, 0};
        Devices::Get().SetKey(Key::W, true);
        Devices::Get().MoveMouse({}, tightCircle);
    });
}

void Save(benchmark::State& state, const char* level) {
    MeasureFrames(state, level, [](size_t frame) {
        constexpr size_t framesPerSave = 600;
        // Frames 0, 600, 1200, 1800 and 2400 save. Five in 3000 are too few to reach the 99th
        // percentile by themselves, so their cost shows in the worst frame.
        if (frame % framesPerSave == 0) SaveGameHandler::Instance()->SaveSerializedData(true);
    });
}

/// An iteration is a change from the menu to the level, up to its first picture. Each entry to the level is followed
/// by a second of standing in it, untimed, so that the resident size also holds what the pictures of play take.
void Enter(benchmark::State& state, const char* level) {
    constexpr float stayTime = 1;
    RunningGame game("MainMenu", windowSize);
    const auto enter = [&game](const char* scene) {
        Scenes::Get().Open(scene);
        game.RunFrame();
    };
    state.counters["first ms"] = MillisecondsOf([&] { enter(level); });
    game.RunFor(stayTime);
    enter("MainMenu");
    enter(level);
    game.RunFor(stayTime);
    // Read after the second entry, so that what is loaded once and then kept does not count as
    // growth.
    const double atFirst = ResidentMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        enter("MainMenu");
        state.ResumeTiming();
        enter(level);
        state.PauseTiming();
        game.RunFor(stayTime);
        // The timer has to run again before the iteration ends, because the next one begins by
        // pausing it.
        state.ResumeTiming();
    }
    state.counters["MB"] = ResidentMegabytes();
    state.counters["MB grown"] = ResidentMegabytes() - atFirst;
}

void SetEffects(bool on) {
    for (const Ref<PostVolume> volume : FindAllInScene<PostVolume>()) volume->SetEnabled(on);
}

/// Looks all round from the start, and from above everything that can be used.
void Draw(benchmark::State& state, const char* level) {
    RunningGame game(level, windowSize);
    Renderer& renderer = Renderer::Get();
    renderer.drawInterval = std::numeric_limits<int>::max();
    game.RunFor(settlingTime);
    PlayerController& player = *PlayerController::Instance();
    std::vector<Vec3> places{player.Position()};
    for (const Ref<UIObjectInfo> usable : FindAllInScene<UIObjectInfo>()) places.push_back(usable->Position());

    constexpr int headings = 4;
    double withEffects = 0, withoutEffects = 0;
    int mostCalls = 0;
    for (size_t view = 0; [[maybe_unused]] auto iteration : state) {
        // Spreads the groups of four views evenly over the places. With 120 iterations and 60
        // places, views 0 to 3 take place 0 and views 4 to 7 take place 1 * 60 * 4 / 120 = 2.
        player.Object().SetPosition(places[view / headings * places.size() * headings / state.max_iterations]);
        // The view number moves on here, after the place is chosen, so the headings 0, 90, 180 and
        // 270 degrees share one place.
        FindInScene<MouseLook>()->SetRotation({360.f * (view++ % headings) / headings, 0});
        game.RunFrame();
        // Ending with the effects on means that the draw calls below are read with them on.
        for (const bool on : {false, true}) {
            SetEffects(on);
            (on ? withEffects : withoutEffects) +=
                MillisecondsOf([&] { benchmark::DoNotOptimize(renderer.Capture()); });
        }
        mostCalls = std::max(mostCalls, renderer.DrawCalls());
    }
    state.counters["most draw calls"] = mostCalls;
    state.counters["ms a picture"] = withEffects / state.max_iterations;
    state.counters["effects on/off"] = withEffects / withoutEffects;
}

const bool registered = [] {
    struct Kind {
        const char* name;
        void (*run)(benchmark::State&, const char*);
        int iterations;
    };
    constexpr Kind kinds[] = {{"Frame/Stand", Stand, 3000},
                              {"Frame/Walk", Walk, 3000},
                              {"Frame/Save", Save, 3000},
                              {"Window/Enter", Enter, 25},
                              {"Window/Draw", Draw, 120}};
    for (const Kind& kind : kinds) {
        for (const char* level : {"House", "Cellars", "Sandbox"}) {
            benchmark::RegisterBenchmark(fmt::format("{}/{}", kind.name, level).c_str(), kind.run, level)
                ->Iterations(kind.iterations)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
