/*
 * Lists drawables in the roster while they are enabled and tells listeners when their visibility
 * changes. Each drawable stores its index in the list, which lets OnDisable remove it without a
 * search, so whatever reorders the list must update those indices.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace engine {

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("castShadows", &Drawable::castShadows);
    type.State("visible", &Drawable::IsVisible);
}

void Drawable::OnEnable() {
    Roster& roster = Roster::Get();
    placeInRoster = roster.drawables.size();
    roster.drawables.push_back(this);
    // The flag outlasts OnDisable, so enabling again does not enter the drawable twice.
    if (!watched && Find<VisibilityListener>()) {
        watched = true;
        roster.watched.emplace_back(this);
    }
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& drawables = Roster::Get().drawables;
    // The last drawable fills the gap and takes over its index: removing A from A, B, C leaves C,
    // B, with C at 0.
    drawables[placeInRoster] = drawables.back();
    drawables[placeInRoster]->placeInRoster = placeInRoster;
    drawables.pop_back();
}

void Drawable::OnDestroy() {
    Roster::Get().destroyed.push_back(GetHandle());
}

bool Drawable::IsVisible() const {
    const auto sees = [this](const Camera* camera) { return IsSeenFrom(camera->View(), camera->cullingMask); };
    return IsLive() && std::ranges::any_of(Roster::Get().cameras, sees);
}

bool Drawable::IsSeenFrom(const Viewpoint& view, LayerMask layers) const {
    return layers.Has(Object().GetLayer()) && view.frustum.Touches(WorldBounds());
}

void Drawable::TellListeners() {
    const bool visible = IsVisible();
    // The new state is stored before the listeners hear of it, so each change is told once.
    if (std::exchange(wasVisible, visible) == visible) return;
    Object().ForEach<VisibilityListener>([&](VisibilityListener& listener) {
        World::Get().Guard(*this, [&] { listener.OnVisibilityChanged(visible); });
    });
}

}  // namespace engine
