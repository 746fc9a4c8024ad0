/*
 * Moves the selection by the navigation actions and uses the selected control on Submit. Each
 * update first reduces the actions to a step along one axis, then makes sure that the selection is
 * inside an open popup, and only then lets the selected control act. A control that does not take
 * the step itself passes it on to a neighbour, either the authored one or the least remote of the
 * shown controls. The repeat countdown is the one thing kept between frames.
 */
#include "engine/ui/selection_keys.h"

#include "engine/scene/clock.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_scroll.h"

namespace engine {
namespace {

constexpr float repeatDelay = 0.45f;
constexpr float repeatInterval = 0.1f;

/// How far `to` lies from `from` in a direction, favouring what is in line. Infinite when it does not lie that way.
float Remoteness(const UiBox& from, const UiBox& to, Vec2 direction) {
    constexpr float outOfLineWeight = 4;
    constexpr float offCenterWeight = 0.01f;
    const UiAxis along = direction.x != 0 ? horizontal : vertical;
    const UiAxis across = direction.x != 0 ? vertical : horizontal;
    const Vec2 between = to.Center() - from.Center();
    // The centers must be further apart than half the larger size. From a control 100 wide to one
    // 40 wide, a step to the right needs more than 50. This also rules out `from` itself, whose
    // distance is 0.
    if (between[along] * direction[along] <= std::max(from.Size()[along], to.Size()[along]) / 2) return infinity;
    // Boxes that lie apart have an intersection of negative size, which is the gap negated; where
    // they overlap the gap is 0.
    const Vec2 gap = glm::max(-from.Intersection(to).Size(), 0.f);
    // A gap of 10 along and 20 across, with centers 50 out of line, gives 10 + 80 + 0.5 = 90.5, so
    // a control straight ahead with a gap of 60 wins.
    return gap[along] + gap[across] * outOfLineWeight + std::abs(between[across]) * offCenterWeight;
}

UiControl* SelectableControl(const ShownElement& element) {
    auto* control = FindEnabled<UiControl>(*element.object);
    return control && control->CanBeSelected() ? control : nullptr;
}

/// Searches under `scope`, or everywhere when that is null. What is scrolled out of sight counts only from inside
/// the same scroll view.
UiControl* Nearest(const UiControl& from, Vec2 direction, SceneObject* scope) {
    const UiBox start = from.Rect().ScreenBox();
    const bool withinScroll = scope && FindEnabled<UiScroll>(*scope);
    UiControl* nearest = nullptr;
    float least = infinity;
    for (const ShownElement& element : Ui::Get().Shown()) {
        UiControl* control = SelectableControl(element);
        if (!control || (scope && !IsInside(element.object, *scope))) continue;
        const UiBox box = control->Rect().ScreenBox();
        if (!withinScroll && !element.clip.Contains(box.Center())) continue;
        // An infinite remoteness is not less than the initial one, so null is returned when
        // nothing lies that way. Of equals, the first one shown wins.
        if (const float remoteness = Remoteness(start, box, direction); remoteness < least) {
            least = remoteness;
            nearest = control;
        }
    }
    return nearest;
}

UiControl* Neighbour(UiControl& from, Vec2 direction) {
    // Asked before the navigation mode, so an authored link works even in a direction that the
    // mode closes.
    if (UiControl* chosen = from.AuthoredNeighbour(direction)) return chosen;
    if (!from.LeavesTowards(direction)) return nullptr;
    // Controls in the same scroll view come first, even those scrolled out of sight. Without one
    // that way, the search widens to the popup or the whole interface.
    if (SceneObject* scroll = NearestWith<UiScroll>(&from.Object())) {
        if (UiControl* sibling = Nearest(from, direction, scroll)) return sibling;
    }
    const UiPopup* popup = Ui::Get().OpenPopup();
    return Nearest(from, direction, popup ? &popup->Object() : nullptr);
}

void SelectFirstIn(const SceneObject& scope) {
    for (const ShownElement& element : Ui::Get().Shown()) {
        if (SelectableControl(element) && IsInside(element.object, scope)) return Ui::Get().Select(element.object);
    }
}

}  // namespace

void SelectionKeys::Update(const UiActions& actions) {
    Ui& ui = Ui::Get();
    const Vec2 step = Step(actions);
    // With the selection outside the popup, a step only brings it in, and Submit does nothing
    // until then.
    if (const UiPopup* popup = ui.OpenPopup(); popup && !IsInside(ui.Selected(), popup->Object())) {
        if (step != Vec2()) SelectFirstIn(popup->Object());
        return;
    }

    UiControl* control = ui.Selected() ? FindEnabled<UiControl>(*ui.Selected()) : nullptr;
    if (!control) return;
    if (actions.submit) {
        if (control->IsUsable()) Tell(&control->Object(), &UiControl::Use);
    } else if (step != Vec2() && !(control->IsUsable() && control->Nudge(step))) {
        if (UiControl* next = Neighbour(*control, step)) next->Select();
    }
}

Vec2 SelectionKeys::Step(const UiActions& actions) {
    Vec2 direction = actions.NewlyPressed();
    if (direction != Vec2()) {
        untilRepeat = repeatDelay;
    } else if (actions.navigate != Vec2() && (untilRepeat -= UnscaledFrameTime()) <= 0) {
        untilRepeat = repeatInterval;
        direction = actions.navigate;
    }
    // Vertical wins on a diagonal: (1, 1) becomes (0, 1).
    return direction.y != 0 ? Vec2(0, direction.y) : direction;
}

}  // namespace engine
