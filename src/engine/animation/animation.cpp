/*
 * Advances the live animated components once per update, in order of creation and each inside the
 * world's guard, and builds state behaviours with the readers registered under their type names.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/director.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace engine {

void Animated::OnCreate() {
    Animation::Get().animated.emplace_back(this);
}

Animation::Animation() {
    TypeRegistry::Get().Add<Animator, ClipPlayer, Director>();
}

void Animation::Update() {
    std::erase(animated, Ref<Animated>{});
    // Advancing can run game code that creates components and so grows the list. Walking by index
    // survives that, and newcomers advance in the same pass.
    for (size_t i = 0; i < animated.size(); ++i) {
        Animated& component = *animated[i];
        if (component.IsLive()) World::Get().Guard(component, [&component] { component.Advance(FrameTime()); });
    }
}

std::shared_ptr<StateBehaviour> Animation::ReadBehaviour(std::string_view type, const Source& fields) const {
    const auto found = behaviours.find(type);
    if (found == behaviours.end()) fields.Fail("there is no such state behaviour");
    return found->second(fields);
}

}  // namespace engine
