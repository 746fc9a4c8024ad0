/*
 * Puts icons on the screen for nearby objects that the camera can see, and reuses the icons
 * instead of destroying them. The manager pairs a listed object with an icon in
 * `FloatingIconCache` and, while `IsVisibleGlobal` is true, decides in every frame whether each
 * pair stays or its icon returns to `spareIcons`. An icon follows its object and runs its own
 * fades. The manager steers it through `isVisible`, which hides it at once, and `outOfDistance`,
 * which fades it.
 */
#include "game/interaction/floating_icon_manager.h"

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/tools.h"
#include "game/interaction/interactive_item.h"

void FloatingIcon::Describe(Type<FloatingIcon>& type) {
    type.State("FollowObject", &FloatingIcon::FollowObject);
    type.State("isVisible", &FloatingIcon::isVisible);
    type.State("outOfDistance", &FloatingIcon::outOfDistance);
    type.Operation("SetIconVisible", &FloatingIcon::SetIconVisible);
    type.Operation("OutOfDIstance", &FloatingIcon::OutOfDIstance);
}

void FloatingIcon::OnEnable() {
    icon = Find<UiImage>();
    fadeOut = true;  // Switching it off has ended its fades.
}

void FloatingIcon::OnFrame() {
    if (!FollowObject || !icon) return;
    if (std::exchange(waiting, false)) return;
    // There is no fade here, and the icon also stops following until it is made visible again.
    if (!isVisible) return icon->SetEnabled(false);

    // An icon out of distance is left alone, or this block would fade it in again while the
    // manager wants it gone.
    if (!outOfDistance) {
        if (!iconManager->IsVisibleFrustum(FollowObject)) {
            FadeOut();
        } else if (fadeOut) {
            FadeIn();
        } else {
            // Undoes the switching off above once `isVisible` is true again.
            icon->SetEnabled(true);
        }
    }
    if (!fader.fadeCompleted) icon->color.a = fader.GetFadeAlpha();

    const float smoothTime = FrameTime() * iconManager->followSmooth;
    // The smoothing time grows with the frame, so the lag is counted in frames: at 0.02 seconds
    // and a `followSmooth` of 8 it is 0.16 seconds.
    const Vec2 position =
        SmoothDamp(Vec2(Position()), iconManager->ScreenPositionOf(*FollowObject), velocity, smoothTime, FrameTime());
    Object().SetPosition(Vec3(position, 0));
}

void FloatingIcon::Follow(Ref<SceneObject> obj, Ref<FloatingIconManager> manager, bool visible, bool spare) {
    constexpr Vec3 offScreen{-20, -20, 0};
    Object().SetPosition(offScreen);
    FollowObject = obj;
    iconManager = manager;
    isVisible = visible;
    outOfDistance = false;
    fader = {};
    velocity = {};
    waiting = spare;
    // `icon` is found in OnEnable, so the object must have been active before Follow is called.
    // Starting transparent keeps a reused icon from flashing up with its old alpha.
    icon->color.a = 0;
    icon->SetEnabled(true);
}

void FloatingIcon::OutOfDIstance(bool isOut) {
    outOfDistance = isOut;
    // Coming back into distance starts nothing here; OnFrame sees the cleared flag and fades the
    // icon in if it had faded out.
    if (isOut) FadeOut();
}

void FloatingIcon::FadeIn() {
    constexpr UIFader::Plan plan{.fadeInSpeed = 2.5f, .fadeOutSpeed = 4, .outAfter = UIFader::FadeOutAfter::Bool};
    fadeOut = false;
    // An older routine would go on driving the same fader beside the new one.
    fading.Stop();
    fading = Start(fader.StartFadeIO(plan));
}

void FloatingIcon::FadeOut() {
    fader.fadeOut = true;
    // FadeOut is called again in each frame that the object stays out of view or distance, so this
    // starts HideWhenFaded only if the icon is not already hidden or waiting to be.
    if (!fadeOut && !hiding.IsRunning()) hiding = Start(HideWhenFaded());
}

Routine FloatingIcon::HideWhenFaded() {
    co_await Until([this] { return fader.fadeCompleted; });
    icon->SetEnabled(false);
    // Set only when the fade has ended. Until then OnFrame does not start a fade in, even if the
    // object is back in view.
    fadeOut = true;
}

void FloatingIconManager::IconObjectPair::Describe(Type<IconObjectPair>& type) {
    type.State("FollowObject", &IconObjectPair::FollowObject);
    type.State("Icon", &IconObjectPair::Icon);
}

void FloatingIconManager::Describe(Type<FloatingIconManager>& type) {
    type.Field("FloatingIcons", &FloatingIconManager::FloatingIcons);
    type.Field("Layer", &FloatingIconManager::Layer);
    type.Field("FloatingIconPrefab", &FloatingIconManager::FloatingIconPrefab);
    type.Field("FloatingIconUI", &FloatingIconManager::FloatingIconUI);
    type.Field("followSmooth", &FloatingIconManager::followSmooth);
    type.Field("distanceShow", &FloatingIconManager::distanceShow);
    type.Field("distanceKeep", &FloatingIconManager::distanceKeep);
    type.Field("distanceRemove", &FloatingIconManager::distanceRemove);
    type.State("FloatingIconCache", &FloatingIconManager::FloatingIconCache);
    type.State("IsVisibleGlobal", &FloatingIconManager::IsVisibleGlobal);
    type.Operation("SetAllIconsVisible", &FloatingIconManager::SetAllIconsVisible);
    type.Operation("SetIconVisible", &FloatingIconManager::SetIconVisible);
    type.Operation("AddFloatingIcon", &FloatingIconManager::AddFloatingIcon);
    type.Operation("DestroySafely", &FloatingIconManager::DestroySafely);
    type.Operation("ContainsFloatingIcon", &FloatingIconManager::ContainsFloatingIcon);
    type.Operation("IsVisibleFrustum", &FloatingIconManager::IsVisibleFrustum);
    type.Operation("IsObjectVisibleByCamera", &FloatingIconManager::IsObjectVisibleByCamera);
}

void FloatingIconManager::OnStart() {
    Player = Find<Duskard_GameManager>()->Player;
    Cam = Tools::MainCamera();
    // One for each object on the list, so that none is made or destroyed as the player passes.
    FloatingIconCache.reserve(FloatingIcons.size());
    spareIcons.reserve(FloatingIcons.size());
    for (size_t i = 0; i < FloatingIcons.size(); ++i) PutAway(MakeIcon());
}

void FloatingIconManager::OnFrame() {
    for (const Ref<SceneObject> obj : FloatingIcons) {
        // The distance is tested first, so the line of sight is cast only for objects that are
        // near and have no icon yet.
        if (obj && DistanceTo(*obj) <= distanceShow && !ContainsFloatingIcon(obj) && IsObjectVisibleByCamera(obj) &&
            IsVisibleFrustum(obj)) {
            AddFloatingIcon(obj);
        }
    }
    // While icons are hidden globally the pairs are neither updated nor removed, though the loop
    // above can still add some, which start invisible.
    if (!IsVisibleGlobal) return;
    // The predicate runs once for each pair, so an icon that goes is put away exactly once.
    std::erase_if(FloatingIconCache, [this](const IconObjectPair& pair) {
        const bool stays = UpdateIcon(pair);
        if (!stays) PutAway(*pair.Icon);
        return !stays;
    });
}

bool FloatingIconManager::UpdateIcon(const IconObjectPair& pair) const {
    if (!pair.FollowObject) return false;
    const SceneObject& obj = *pair.FollowObject;
    FloatingIcon& icon = *pair.Icon;
    // The item's own flag is copied in each update and so overrides what SetAllIconsVisible or
    // SetIconVisible set on the icon.
    if (const Ref<InteractiveItem> item = obj.Find<InteractiveItem>()) icon.isVisible = item->floatingIconEnabled;
    // A hidden icon keeps its pair, whatever the distance.
    if (!icon.isVisible) return true;
    if (const Ref<MeshView> view = obj.FindInChildren<MeshView>(Inactive::Include); view && !view->IsEnabled())
        return false;

    // The three distances keep an icon from flickering at a border. With 3, 4.5 and 6 metres, an
    // object at 4 gets no new icon but keeps one it has; at 5 the icon fades while the pair
    // remains; at 6 the pair is dropped.
    if (DistanceTo(obj) <= distanceKeep && IsObjectVisibleByCamera(pair.FollowObject)) {
        icon.outOfDistance = false;
    } else if (icon.Object().IsActive()) {
        icon.OutOfDIstance(true);
    }
    return DistanceTo(obj) < distanceRemove;
}

void FloatingIconManager::SetAllIconsVisible(bool state) {
    IsVisibleGlobal = state;
    for (const IconObjectPair& pair : FloatingIconCache) {
        if (pair.FollowObject && pair.Icon) pair.Icon->SetIconVisible(state);
    }
}

void FloatingIconManager::SetIconVisible(Ref<SceneObject> obj, bool state) {
    if (const IconObjectPair* pair = GetIcon(obj)) pair->Icon->SetIconVisible(state);
}

void FloatingIconManager::AddFloatingIcon(Ref<SceneObject> obj) {
    const bool spare = !spareIcons.empty();
    // Once the spare icons run out another is made, and it joins them when it is put away.
    FloatingIcon& icon = spare ? *spareIcons.front() : MakeIcon();
    if (spare) {
        spareIcons.erase(spareIcons.begin());
        // Activated before Follow, which needs the image that OnEnable finds.
        icon.Object().SetActive(true);
    }
    icon.Follow(obj, this, IsVisibleGlobal, spare);
    FloatingIconCache.push_back({obj, icon});
}

FloatingIcon& FloatingIconManager::MakeIcon() {
    return *Instantiate(FloatingIconPrefab, {.parent = FloatingIconUI}).Find<FloatingIcon>();
}

void FloatingIconManager::PutAway(FloatingIcon& icon) {
    icon.Object().SetActive(false);
    icon.Object().SetSiblingIndex(FloatingIconUI->ChildCount());
    spareIcons.emplace_back(icon);
}

void FloatingIconManager::DestroySafely(Ref<SceneObject> obj, bool destroy) {
    std::erase_if(FloatingIconCache, [this, obj](const IconObjectPair& pair) {
        // The icon is kept for reuse even when the object itself is about to be destroyed.
        if (pair.FollowObject == obj) PutAway(*pair.Icon);
        return pair.FollowObject == obj;
    });
    if (destroy) obj->Destroy();
}

// The pointer leads into `FloatingIconCache`, so it must not be kept past a call that adds or
// removes a pair.
const FloatingIconManager::IconObjectPair* FloatingIconManager::GetIcon(Ref<SceneObject> obj) const {
    const auto found = std::ranges::find(FloatingIconCache, obj, &IconObjectPair::FollowObject);
    return found == FloatingIconCache.end() ? nullptr : &*found;
}

bool FloatingIconManager::IsVisibleFrustum(Ref<SceneObject> obj) const {
    // Only the object's position is tested, so a large object counts as out of view when that
    // point is, even if an edge still shows.
    return Cam->ViewFrustum().Contains(obj->Position());
}

bool FloatingIconManager::IsObjectVisibleByCamera(Ref<SceneObject> obj) const {
    const std::optional<Hit> hit = CastLine(Cam->Position(), obj->Position(), Layer);
    // No hit counts as not visible, just like a hit on something else. The object therefore needs
    // a collider that `Layer` includes, or it gets no icon.
    if (!hit || obj != hit->Object()) return false;
    const Ref<MeshView> view = obj->FindInChildren<MeshView>();
    return view && view->IsVisible();
}

Vec2 FloatingIconManager::ScreenPositionOf(const SceneObject& obj) const {
    return Cam->WorldToScreen(obj.Position());
}
