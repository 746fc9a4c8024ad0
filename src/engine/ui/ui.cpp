/*
 * Holds the selection, finds the element under a point, and runs the input and drawing of a frame.
 * Input goes to the pointers first, then to an open popup, the selection keys and the message
 * targets, and the selection is settled before and after. Drawing and hit testing share the list
 * of shown elements, one from back to front and the other from front to back.
 */
#include "engine/ui/ui.h"

#include <ranges>

#include "engine/render/overlay.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

bool Catches(const ShownElement& element, Vec2 point) {
    SceneObject& object = *element.object;
    if (!element.catchesPointer || !element.clip.Contains(point)) return false;
    // A popup catches everywhere within its clip, even outside its own rectangle, so the pointer
    // does not reach what lies behind it.
    if (FindEnabled<UiPopup>(object)) return true;
    const auto* graphic = FindEnabled<UiGraphic>(object);
    const bool solid = (graphic && graphic->catchesPointer) || FindEnabled<PressListener>(object);
    return solid && UiRect::Of(object).Contains(point);
}

}  // namespace

void Ui::Select(SceneObject* object) {
    // An explicit choice overrides the one that a closing popup left.
    selectNext = nullptr;
    SceneObject* before = selected.Get();
    if (object == before) return;
    selected = object;
    Tell(before, &SelectionListener::OnDeselected);
    // A receiver of OnDeselected may have selected something else, and then `object` must not be
    // told that it is selected.
    if (selected.Get() == object) Tell(object, &SelectionListener::OnSelected);
}

SceneObject* Ui::HitTest(Vec2 point) {
    // Not std::views::reverse, which clang 14 cannot use on a span.
    const std::span<const ShownElement> shown = Shown();
    for (auto element = shown.rbegin(); element != shown.rend(); ++element) {
        if (Catches(*element, point)) return element->object;
    }
    return nullptr;
}

void Ui::HandleInput() {
    SettleSelection();
    actions.Read();
    pointers.Update(pointerInputs + fullInputs > 0);
    // A cancel that closed a popup is used up, so the message targets below do not get it as well.
    if (actions.cancel && DismissPopup()) actions.cancel = false;
    if (fullInputs > 0) selectionKeys.Update(actions);
    // By index, since a receiver may enable or disable a target.
    for (size_t i = 0; i < messageTargets.size(); ++i) {
        if (SceneObject* target = messageTargets[i].Get()) actions.SendTo(*target);
    }
    // The input just handled may have closed a popup or hidden the selected object.
    SettleSelection();
}

void Ui::SettleSelection() {
    if (selectNext) Select(selectNext.Get());
    if (!selected || selected->IsActive()) return;
    // Told although hidden, or it would come back believing that it is still selected.
    TellEvenIfInactive(std::exchange(selected, nullptr).Get(), &SelectionListener::OnDeselected);
}

bool Ui::DismissPopup() {
    UiPopup* popup = OpenPopup();
    if (!popup || !popup->dismissable) return false;
    popup->Object().SetActive(false);
    return true;
}

void Ui::LayOut() {
    for (UiRoot* root : roots) root->LayOut();
}

void Ui::Draw() {
    LayOut();
    Overlay& overlay = Overlay::Get();
    overlay.Clear();
    for (const ShownElement& element : Shown()) {
        if (element.alpha <= 0 || element.clip.IsEmpty()) continue;
        if (auto* graphic = FindEnabled<UiGraphic>(*element.object)) graphic->Draw(overlay, element);
    }
}

}  // namespace engine
