/*
 * Keeps track of whether a control is pressed, pointed at, selected and usable, and shows that as
 * the tint of its graphic. Most pointer events only record state, which is turned into a tint
 * after the frame; a click uses the control at once. The selection keys also ask here where a step
 * may lead.
 */
#include "engine/ui/ui_control.h"

#include "engine/scene/type.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_graphic.h"

namespace engine {
namespace {

constexpr float tintFadeTime = 0.08f;

}  // namespace

void UiControl::Describe(Type<UiControl>& type) {
    type.Field("interactable", &UiControl::interactable);
    type.Field("graphic", &UiControl::graphic);
    type.Field("normalTint", &UiControl::normalTint);
    type.Field("highlightTint", &UiControl::highlightTint);
    type.Field("pressedTint", &UiControl::pressedTint);
    type.Field("disabledAlpha", &UiControl::disabledAlpha);
    type.Field("navigation", &UiControl::navigation);
    type.Field("up", &UiControl::up);
    type.Field("down", &UiControl::down);
    type.Field("left", &UiControl::left);
    type.Field("right", &UiControl::right);
    type.Operation("Select", &UiControl::Select);
    type.Operation("IsSelected", &UiControl::IsSelected);
}

void UiControl::Select() {
    Ui::Get().Select(&Object());
}

bool UiControl::IsSelected() const {
    return Ui::Get().Selected() == &Object();
}

bool UiControl::IsUsable() const {
    // Starts at the control's own object and goes up to the root; a single enabled group that is
    // not interactable is enough to block it.
    for (const SceneObject* object = &Object(); object; object = object->Parent().Get()) {
        if (const auto* group = FindEnabled<UiGroup>(*object); group && !group->interactable) return false;
    }
    return interactable;
}

UiControl* UiControl::AuthoredNeighbour(Vec2 direction) const {
    // Expects a step along one axis: a vertical part hides a horizontal one, and a zero vector
    // would count as right.
    UiControl* next = (direction.y > 0 ? up : direction.y < 0 ? down : direction.x < 0 ? left : right).Get();
    // A link to a control that cannot be selected now counts as no link, so the caller falls back
    // to the nearest control.
    return next && next->IsLive() && next->CanBeSelected() ? next : nullptr;
}

bool UiControl::LeavesTowards(Vec2 direction) const {
    return navigation == UiNavigation::All ||
           navigation == (direction.x != 0 ? UiNavigation::Horizontal : UiNavigation::Vertical);
}

void UiControl::OnPointerDown(const PointerEvent&) {
    pressed = true;
}

void UiControl::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void UiControl::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) Use();
}

void UiControl::OnPointerEnter(const PointerEvent&) {
    // A count and not a flag, since several fingers can be over it: when one of two leaves, the
    // highlight stays.
    ++pointersOver;
}

void UiControl::OnPointerExit(const PointerEvent&) {
    // OnDisable zeroes the count, so a late exit must not take it to -1, or the next enter would
    // only bring it back to 0 and show no highlight.
    pointersOver = std::max(pointersOver - 1, 0);
}

void UiControl::OnEnable() {
    if (!graphic) graphic = Object().Find<UiGraphic>();
    Show(0);
}

void UiControl::OnAfterFrame() {
    // Only on a change, which leaves game code free to tint the graphic as well.
    if (WantedTint() != shownTint) Show(tintFadeTime);
    ShowValue();
}

void UiControl::OnDisable() {
    pointersOver = 0;
    pressed = false;
}

Color UiControl::WantedTint() const {
    // Comes first, so an unusable control shows neither press nor highlight.
    if (!IsUsable()) return normalTint;
    if (pressed) return pressedTint;
    return pointersOver > 0 || IsSelected() ? highlightTint : normalTint;
}

void UiControl::Show(float fadeTime) {
    // Holds the tint being faded to, not the one on screen, so a fade under way is not started
    // again each frame.
    shownTint = WantedTint();
    if (graphic) graphic->FadeTint(shownTint, fadeTime);
}

}  // namespace engine
