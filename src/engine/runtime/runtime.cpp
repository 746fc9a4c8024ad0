#include "engine/runtime/runtime.h"

#include <malloc.h>

#include "engine/animation/animation.h"
#include "engine/base/preferences.h"
#include "engine/base/random.h"
#include "engine/base/task_pool.h"
#include "engine/input/devices.h"
#include "engine/localization/localization.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/project.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/services/outside_services.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

/// Long enough for whatever the last event or the pause set going in the world, such as a fade, to finish.
constexpr double settleSeconds = 2;

/// Blocks of this size or more that no free room in the heap can take are mapped on their own, and go back to the
/// system whole when freed.
constexpr int mappedBlockBytes = 1 << 20;

/// Settles how the heap is used, before any thread starts.
struct HeapSettings {
    HeapSettings() {
        // By default each thread that allocates gets an arena of its own, and the free memory left in the arenas of
        // the graphics driver's threads and the pool's stays resident from scene to scene.
        mallopt(M_ARENA_MAX, 1);
        // By default the size from which blocks are mapped rises to that of the largest mapped block freed so far, up
        // to 32 MB. So from the first scene change on, the large blocks that a level holds (the pictures read for it,
        // the graphics driver's copies of them, the physics' trees) were cut out of the heap, the holes they left were
        // filled in another order at each change, and the driver's memory for pictures grew around them.
        mallopt(M_MMAP_THRESHOLD, mappedBlockBytes);
    }
};

}  // namespace

/// Each may rely on those above it.
struct Runtime::Modules {
    explicit Modules(const RuntimeOptions& options)
        : folders(options.home),
          assets(options.assets),
          window(options.size, options.openWindow),
          audio(options.sound) {}

    HeapSettings heapSettings;  ///< Before any thread starts.
    Folders folders;
    TaskPool pool;
    Preferences preferences{folders.data / "preferences.json"};
    Assets assets;
    Project project;
    TypeRegistry types;
    Clock clock;
    Physics physics;
    Navigation navigation;
    Window window;
    Devices devices;
    Renderer renderer;
    Ui ui;
    Audio audio;
    Animation animation;
    OutsideServices outside;

    World world;
    Scheduler scheduler;
    Scenes scenes;
    Localization localization;
};

Runtime::Runtime(const RuntimeOptions& options)
    : repeatable(options.repeatable),
      restWhenPaused(options.restWhenPaused),
      modules(std::make_unique<Modules>(options)) {
    SeedRandom(options.seed);
    RegisterPhysicsTypes(modules->types);
    RegisterNavigationTypes(modules->types);
    RegisterVideoTypes(modules->types);
    modules->devices.touchScreen = options.touch;
}

Runtime::~Runtime() {
    modules->world.Shutdown();
    modules->pool.WaitUntilIdle();
    modules->assets.Clear();
}

bool Runtime::Frame(float realSeconds) {
    Modules& m = *modules;
    m.clock.BeginFrame(realSeconds);
    if (repeatable) m.pool.WaitUntilIdle();
    m.scenes.Update();
    while (m.clock.TakePhysicsStep()) StepPhysics();
    m.physics.Interpolate(m.clock.PhysicsFraction());

    m.world.RunStartHooks();
    m.devices.BeginFrame();
    m.ui.HandleInput();
    if (repeatable) m.pool.WaitUntilIdle();
    m.scheduler.Resume(Phase::PoolWork);

    m.world.RunFrameHooks();
    m.navigation.Update();
    m.scheduler.Resume(Phase::Frame);
    m.scheduler.MakeDueCalls();
    m.animation.Update();
    m.world.RunAfterFrameHooks();
    m.audio.Update();

    m.ui.Draw();
    m.renderer.keepStillPicture = restWhenPaused && LeftAlone();
    const bool drew = m.renderer.DrawFrame();
    m.scheduler.Resume(Phase::EndOfFrame);
    m.world.DestroyCondemned();
    m.scheduler.Sweep();
    m.world.RethrowContentError();
    return drew;
}

/// Paused, the world stands still until something happens.
bool Runtime::LeftAlone() {
    Modules& m = *modules;
    if (m.clock.timeScale > 0 || m.window.EventsHandled() != eventsSeen) {
        eventsSeen = m.window.EventsHandled();
        stirredAt = m.clock.realTime;
    }
    return m.clock.realTime - stirredAt >= settleSeconds;
}

void Runtime::StepPhysics() {
    Modules& m = *modules;
    m.physics.BeginStep();
    m.world.RunPhysicsStepHooks();
    m.physics.Step();
    m.scheduler.Resume(Phase::PhysicsStep);
}

}  // namespace engine
