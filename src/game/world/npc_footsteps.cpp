/*
 * Finds out what a creature stands on and plays a random step sound for it. Steps come either from
 * a timer in `OnFrame`, which runs while the creature moves, or from calls to `PlayFootstep`;
 * `eventBasedFootsteps` picks one of the two. Both end in `Step`, which asks `GetSurfaceFootsteps`
 * for clips and falls back on the default ones if that is allowed.
 */
#include "game/world/npc_footsteps.h"

#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/casts.h"
#include "engine/render/mesh_view.h"
#include "engine/render/terrain_view.h"
#include "engine/scene/type.h"
#include "game/core/tools.h"
#include "game/items/surface_details.h"

namespace {

bool ShowsAt(const SceneObject& ground, Vec3 point, std::span<const Asset<Texture>> textures) {
    // Terrain is judged by its texture at the point, a mesh by whether it shows one of the
    // textures anywhere. Ground with neither never matches.
    if (const Ref<TerrainView> terrain = ground.Find<TerrainView>()) {
        return std::ranges::count(textures, Tools::TerrainPosToTex(*terrain, point)) > 0;
    }
    const Ref<MeshView> view = ground.Find<MeshView>();
    return view && ShowsAnyOf(*view, textures);
}

}  // namespace

void NPCFootsteps::Footstep::Describe(Type<Footstep>& type) {
    type.Field("GroundTextures", &Footstep::GroundTextures);
    type.Field("StepSounds", &Footstep::StepSounds);
}

void NPCFootsteps::Describe(Type<NPCFootsteps>& type) {
    type.Field("footstepsMask", &NPCFootsteps::footstepsMask);
    type.Field("footstepsAudio", &NPCFootsteps::footstepsAudio);
    type.Field("groundRay", &NPCFootsteps::groundRay);
    type.Field("npcFootsteps", &NPCFootsteps::npcFootsteps);
    type.Field("defaultFootsteps", &NPCFootsteps::defaultFootsteps);
    type.Field("playVelocity", &NPCFootsteps::playVelocity);
    type.Field("allowDefaultFootsteps", &NPCFootsteps::allowDefaultFootsteps);
    type.Field("eventBasedFootsteps", &NPCFootsteps::eventBasedFootsteps);
    type.Field("walkVelocity", &NPCFootsteps::walkVelocity);
    type.Field("volumeWalk", &NPCFootsteps::volumeWalk);
    type.Field("volumeRun", &NPCFootsteps::volumeRun);
    type.Field("walkNextWait", &NPCFootsteps::walkNextWait);
    type.Field("runNextWait", &NPCFootsteps::runNextWait);
    type.Operation("PlayFootstep", &NPCFootsteps::PlayFootstep);
}

void NPCFootsteps::OnStart() {
    agent = Find<NavAgent>();
}

void NPCFootsteps::OnFrame() {
    const float speed = Length(agent->Velocity());
    // Worked out before the return below, because steps that come from events need it for their
    // volume too. With `walkVelocity` at 0, a moving creature always counts as running.
    isWalking = speed <= walkVelocity;
    if (speed <= playVelocity || eventBasedFootsteps) return;
    waitTime += FrameTime();
    if (waitTime < nextWait) return;
    // `nextWait` starts at 0, so the first step sounds on the first frame of movement. If there
    // was no sound, the old wait stays in force, and the timer still starts again.
    if (Step()) nextWait = isWalking ? walkNextWait : runNextWait;
    waitTime = 0;
}

void NPCFootsteps::PlayFootstep() {
    if (eventBasedFootsteps) Step();
}

bool NPCFootsteps::Step() {
    std::span<const Asset<AudioClip>> clips = GetSurfaceFootsteps();
    if (clips.empty() && allowDefaultFootsteps) clips = defaultFootsteps;
    if (clips.empty()) return false;
    footstepsAudio->PlayOneShot(clips[rand.Range(0, static_cast<int>(clips.size()))],
                                isWalking ? volumeWalk : volumeRun);
    return true;
}

std::span<const Asset<AudioClip>> NPCFootsteps::GetSurfaceFootsteps() const {
    // From a little above its feet: a ray does not meet the ground that it starts on.
    constexpr float lift = 0.3f;
    const Vec3 up = Object().Up();
    // The lift is added to the length, so the ray still reaches `groundRay` below the creature's
    // position: 5 + 0.3 = 5.3 metres from its start.
    const std::optional<Hit> hit = CastRay({Position() + up * lift, -up}, groundRay + lift, footstepsMask);
    if (!hit) return {};
    for (const Footstep& entry : npcFootsteps) {
        // The first entry that matches wins, even if it has no sounds; `Step` then treats the
        // ground as unknown. The span points into the entry and is valid only while the list is
        // unchanged.
        if (ShowsAt(hit->Object(), Position(), entry.GroundTextures)) return entry.StepSounds;
    }
    return {};
}
