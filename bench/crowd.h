#pragma once

#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/base/maths.h"

/// Where everything stands in both crowd benchmarks: a square field of cells, each with one zombie, two waypoints,
/// three props and two pickups. The props and pickups lie clear of the lines between neighbouring waypoints.
struct Crowd {
    static constexpr float cellSize = 6;
    static constexpr int propsPerCell = 3;
    static constexpr int pickupsPerCell = 2;
    static constexpr int waypointsPerCell = 2;
    /// Every tenth prop is tossed this often, which keeps it awake.
    static constexpr int framesPerToss = 30;
    static constexpr int propsPerTossed = 10;
    static constexpr float tossSpeed = 2;
    static constexpr float settlingTime = 5;
    /// Both crowds are timed over the same stretch of their walk, since a frame's cost changes as the zombies spread.
    static constexpr int timedFrames = 600;

    int cells;

    int Side() const { return static_cast<int>(std::ceil(std::sqrt(cells))); }
    float Width() const { return Side() * cellSize; }
    engine::Vec3 Center() const { return corner + engine::Vec3(Width() / 2, 0, Width() / 2); }

    engine::Vec3 Zombie(int i) const { return In(i, {1, 0, 1}); }
    engine::Vec3 Waypoint(int i) const { return In(i / waypointsPerCell, {1 + i % waypointsPerCell * 3, 0, 1}); }
    engine::Vec3 Prop(int i) const { return In(i / propsPerCell, {2 + i % propsPerCell, 0.3f, 3}); }
    engine::Vec3 Pickup(int i) const { return In(i / pickupsPerCell, {2 + i % pickupsPerCell, 0.04f, 5}); }

    static void Sizes(benchmark::internal::Benchmark* benchmark) {
        benchmark->Arg(10)->Arg(100)->Arg(1000)->Iterations(timedFrames)->Unit(benchmark::kMillisecond);
    }

private:
    /// Beside the ground that the player stands on.
    static constexpr engine::Vec3 corner{25, 0, 0};

    engine::Vec3 In(int cell, engine::Vec3 offset) const {
        return corner + engine::Vec3(cell % Side(), 0, cell / Side()) * cellSize + offset;
    }
};
