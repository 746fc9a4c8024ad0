/*
 * Flattens the trees under the roots into one list. Add walks a tree depth first and hands each
 * child a copy of the element, with clip, alpha and pointer flag already narrowed by its
 * ancestors. Popups are set aside on the way and walked after their own root's tree, before the
 * next root.
 */
#include "engine/ui/draw_order.h"

#include "engine/ui/lookup.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_root.h"
#include "engine/window/window.h"

namespace engine {

std::span<const ShownElement> DrawOrder::List(std::span<UiRoot* const> roots) {
    sortedRoots.clear();
    for (UiRoot* root : roots) {
        // Roots of equal order stay in the order given.
        sortedRoots.insert(std::ranges::upper_bound(sortedRoots, root->order, {}, &UiRoot::order), root);
    }

    elements.clear();
    const UiBox screen{{}, Window::Get().Size()};
    for (UiRoot* root : sortedRoots) {
        popups.clear();
        Add({&root->Object(), screen, 1, true});
        // By index, since a popup may hold another.
        for (size_t i = 0; i < popups.size(); ++i) {
            // A popup escapes the clip of its ancestors but keeps their alpha.
            popups[i].clip = screen;
            Add(popups[i]);
        }
    }
    return elements;
}

void DrawOrder::Add(ShownElement element) {
    const SceneObject& object = *element.object;
    if (const auto* group = FindEnabled<UiGroup>(object)) {
        element.alpha *= Clamp01(group->alpha);
        element.catchesPointer = element.catchesPointer && group->catchesPointer;
    }
    if (const auto* control = FindEnabled<UiControl>(object); control && !control->IsUsable()) {
        element.alpha *= control->disabledAlpha;
    }
    elements.push_back(element);

    // Comes after the push, so a clip narrows the children and not the element itself.
    if (const auto* clip = FindEnabled<UiClip>(object))
        element.clip = element.clip.Intersection(clip->Rect().ScreenBox());
    for (SceneObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        element.object = child;
        if (FindEnabled<UiPopup>(*child)) {
            popups.push_back(element);
        } else {
            Add(element);
        }
    }
}

}  // namespace engine
