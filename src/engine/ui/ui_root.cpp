/*
 * Fits an interface tree to the window and keeps the list of roots that Ui holds. Enabling a root
 * adds it to that list and disabling takes it out, while LayOut sizes the root first and then
 * arranges what is under it.
 */
#include "engine/ui/ui_root.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_text.h"
#include "engine/window/window.h"

namespace engine {

void UiRoot::Describe(Type<UiRoot>& type) {
    type.Field("order", &UiRoot::order);
    type.CreateEarly();
}

float UiRoot::Scale() {
    // A 2560 by 1080 window gives ratios of 1.33 and 1; the smaller makes the scale 1, so the root
    // measures 2560 by 1080 units.
    const Vec2 ratio = Window::Get().Size() / referenceSize;
    return std::min(ratio.x, ratio.y);
}

void UiRoot::OnCreate() {
    CoverScreen();
    AnchorDescendants(Object());
    // Those of the inactive texts too, which are created only when first shown.
    Object().ForEachInChildren<UiText>(Inactive::Include, [](UiText& text) { text.LoadGlyphs(); });
}

/// The inactive ones too: a menu is often put somewhere just before it is shown.
void UiRoot::AnchorDescendants(const SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        UiRect::Of(*child).FollowParent();
        AnchorDescendants(*child);
    }
}

void UiRoot::OnEnable() {
    Ui::Get().roots.push_back(this);
}

void UiRoot::OnDisable() {
    std::erase(Ui::Get().roots, this);
}

void UiRoot::LayOut() {
    CoverScreen();
    // Widths have to be settled before heights, for the height of a wrapped text depends on the
    // width it was given.
    Rect().ArrangeChildren(horizontal);
    Rect().ArrangeChildren(vertical);
}

void UiRoot::CoverScreen() {
    const Vec2 screen = Window::Get().Size();
    Rect().actualSize = screen / Scale();
    Object().SetPosition(Vec3(screen * Rect().Pivot(), 0));
    Object().SetRotation({});
    Object().SetLocalScale(Vec3(Scale()));
}

void KeepRoomUnder(SceneObject& object) {
    object.ForEachInChildren<UiText>(Inactive::Include, [](UiText& text) { text.KeepRoom(); });
    object.ForEachInChildren<UiLayout>(Inactive::Include, [](UiLayout& layout) { layout.KeepRoom(); });
}

}  // namespace engine
