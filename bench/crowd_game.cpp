/*
 * Times the same crowd as the bare benchmark, but built from the game's own templates in a running
 * scene. The scene has to be open before the field, the walkers and the items are placed in it.
 * The crowd then walks untimed for a while, after which each iteration is one whole game frame.
 */
#include "bench/crowd.h"
#include "bench/running_game.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/world/waypoints.h"
#include "game/world/zombie_behaviour_ai.h"

namespace {

SceneObject& Place(const std::string& name, Vec3 position) {
    return Instantiate(Load<Template>(name), {.position = position});
}

void LayOutField(const Crowd& crowd) {
    SceneObject& ground = CreateObject("Field");
    ground.SetPosition(crowd.Center() - Vec3(0, 0.5f, 0));
    ground.SetLocalScale({crowd.Width(), 1, crowd.Width()});
    ground.Add<BoxShape>();
    ground.Add<NavSurface>();

    SceneObject& round = CreateObject("Round");
    for (int i = 0; i < crowd.cells * Crowd::waypointsPerCell; ++i)
        CreateObject(std::to_string(i), round).SetPosition(crowd.Waypoint(i));
    round.Add<WaypointGroup>();
}

void AddWalker(Vec3 position) {
    auto& zombie = *Place("templates/zombie.json", position).Find<ZombieBehaviourAI>();
    // Both are set before any frame runs with this zombie, so its first frame already has them.
    zombie.sleepBehaviour = ZombieBehaviourAI::StartingSleep::None;
    zombie.zombieBehaviour = ZombieBehaviourAI::GeneralBehaviour::Waypoint2Waypoint;
}

void CrowdGame(benchmark::State& state) {
    const Crowd crowd{static_cast<int>(state.range(0))};
    RunningGame game("SandboxAnnex");
    LayOutField(crowd);
    std::vector<Ref<Body>> tossed;
    for (int i = 0; i < crowd.cells; ++i) AddWalker(crowd.Zombie(i));
    for (int i = 0; i < crowd.cells * Crowd::pickupsPerCell; ++i)
        Place("templates/items/battery.json", crowd.Pickup(i));
    for (int i = 0; i < crowd.cells * Crowd::propsPerCell; ++i) {
        SceneObject& prop = Place("templates/props/crate.json", crowd.Prop(i));
        // With 100 cells there are 300 crates, of which 0, 10, 20 and so on, 30 in all, are
        // tossed: the same numbers as in the bare crowd.
        if (i % Crowd::propsPerTossed == 0) tossed.push_back(prop.Find<Body>());
    }
    game.RunFor(Crowd::settlingTime);

    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
        // Frames 0, 30, 60 and so on, which makes 20 tosses in the 600 timed frames.
        if (frame++ % Crowd::framesPerToss == 0) {
            for (const Ref<Body> prop : tossed) prop->SetVelocity({0, Crowd::tossSpeed, 0});
        }
        game.RunFrame();
    }
}

}  // namespace

BENCHMARK(CrowdGame)->Name("Crowd/Game")->Apply(Crowd::Sizes);
