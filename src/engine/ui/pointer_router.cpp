/*
 * Turns mouse and touch input into hover, press, drag, wheel and click calls on interface objects.
 * Update feeds each pointer to Follow, which continues a drag, then hit-tests, hovers, presses and
 * releases in that order. Press remembers one target for presses and one for drags, since they may
 * be different objects; BeginDrag can take the press away, and Release settles both. A pointer not
 * marked present during an Update is released and stops hovering at its end.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/devices.h"
#include "engine/ui/collider_press.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_root.h"
#include "engine/window/window.h"

namespace engine {
namespace {

/// Interface units that a press may move and still be a click.
constexpr float dragThreshold = 14;

bool Holds(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

void SelectPressed(SceneObject* hit) {
    SceneObject* object = NearestWith<UiControl>(hit);
    // A press on a control that cannot be selected leaves the selection alone; one outside all
    // controls selects null, unless a popup is open.
    if (object && !FindEnabled<UiControl>(*object)->CanBeSelected()) return;
    if (object || !Ui::Get().OpenPopup()) Ui::Get().Select(object);
}

}  // namespace

void PointerRouter::Update(bool listening) {
    const Devices& devices = Devices::Get();
    if (listening) {
        if (!devices.touchScreen) UpdateMouse();
        for (const Touch& touch : devices.Touches()) {
            Pointer& finger = PointerOf(touch.id);
            Follow(finger, touch.position, touch.contact);
            finger.present = touch.contact.Held();
        }
    }
    for (Pointer& pointer : pointers) {
        // A lifted finger comes here after Follow has released it; its targets are empty by then,
        // so nothing is told twice. With `listening` false every pointer is let go, without a
        // click.
        if (std::exchange(pointer.present, false)) continue;
        Release(pointer, nullptr);
        Hover(pointer, nullptr);
    }
}

PointerRouter::Pointer& PointerRouter::PointerOf(int id) {
    const auto found = std::ranges::find(pointers, id, [](const Pointer& pointer) { return pointer.event.pointer; });
    return found != pointers.end() ? *found : pointers.emplace_back(Pointer{.event = {.pointer = id}});
}

void PointerRouter::UpdateMouse() {
    const Devices& devices = Devices::Get();
    if (devices.CursorCaptured()) {
        if (devices.WentDown(Key::MouseLeft)) PressColliderAt(Window::Get().Size() / 2.f);
        // Leaves `present` unset, so Update lets go of whatever the mouse hovered or pressed
        // before the capture.
        return;
    }
    Pointer& mouse = PointerOf(PointerEvent::mouse);
    mouse.present = true;
    Follow(mouse, devices.MousePosition(), devices.State(Key::MouseLeft));
    if (devices.MouseScroll() != Vec2() && !mouse.hovered.empty()) {
        Tell(NearestWith<WheelListener>(mouse.hovered.front().Get()), &WheelListener::OnWheel,
             devices.MouseScroll() / Devices::wheelNotch);
    }
}

void PointerRouter::Follow(Pointer& pointer, Vec2 position, const Button& button) {
    const bool moved = std::exchange(pointer.event.position, position) != position;
    if (moved) Drag(pointer);
    SceneObject* hit = Ui::Get().HitTest(position);
    // A pointer left alone does not come to hover what appears under it, such as the menu of the next scene.
    const bool stirred = moved || button.Held() || button.WentUp();
    // `hovered` starts with the innermost object, so this asks whether the pointer is still on
    // what it last hovered.
    const bool staysOn = pointer.hovered.empty() ? !hit : pointer.hovered.front().Get() == hit;
    Hover(pointer, stirred || staysOn ? hit : nullptr);
    if (button.WentDown()) Press(pointer, hit);
    if (button.WentUp()) Release(pointer, hit);
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* hit) {
    hoveredBefore = pointer.hovered;
    pointer.hovered.clear();
    for (; hit; hit = EventParent(*hit)) pointer.hovered.emplace_back(hit);

    // Only differences are told: when the pointer goes from one button to its sibling, their
    // common panel hears nothing. Exits reach inactive objects too, so one hidden under the
    // pointer still learns of it.
    for (const auto& object : hoveredBefore) {
        if (!Holds(pointer.hovered, object))
            TellEvenIfInactive(object.Get(), &HoverListener::OnPointerExit, pointer.event);
    }
    for (const auto& object : pointer.hovered) {
        if (!Holds(hoveredBefore, object)) Tell(object.Get(), &HoverListener::OnPointerEnter, pointer.event);
    }
}

void PointerRouter::Press(Pointer& pointer, SceneObject* hit) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.pressed = NearestWith<PressListener>(hit);
    pointer.dragTarget = NearestWith<DragListener>(hit);
    // The touch-look area covers the screen and must not hide the world; panels and controls do.
    if (!hit || (pointer.pressed && !NearestWith<UiControl>(hit) && !Ui::Get().OpenPopup())) {
        PressColliderAt(pointer.event.position);
    }
    SelectPressed(hit);
    Tell(pointer.pressed.Get(), &PressListener::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.dragTarget || !(pointer.dragging || BeginDrag(pointer))) return;
    pointer.event.dragged = pointer.dragTarget.Get();
    Tell(pointer.dragTarget.Get(), &DragListener::OnDrag, pointer.event);
    // Emptied again so that hover events sent during the drag carry no dragged object.
    pointer.event.dragged = nullptr;
}

bool PointerRouter::BeginDrag(Pointer& pointer) {
    SceneObject* target = pointer.dragTarget.Get();
    const auto* listener = FindEnabled<DragListener>(*target);
    if (!listener || !target->IsActive()) return false;
    const float distance = Distance(pointer.event.position, pointer.event.pressPosition);
    // At a scale of 2 the pointer must be at least 28 pixels from where it was pressed.
    if (!listener->DragsAtOnce() && distance < dragThreshold * UiRoot::Scale()) return false;
    const auto dragsIt = [&](const Pointer& other) { return other.dragging && other.dragTarget.Get() == target; };
    if (std::ranges::any_of(pointers, dragsIt)) return false;

    pointer.dragging = true;
    pointer.event.dragged = target;
    Tell(target, &DragListener::OnBeginDrag, pointer.event);
    // A button inside a draggable list, say, gets its OnPointerUp now, and with `pressed` empty no
    // click follows.
    if (pointer.pressed.Get() != target) {
        Tell(std::exchange(pointer.pressed, nullptr).Get(), &PressListener::OnPointerUp, pointer.event);
    }
    return true;
}

void PointerRouter::Release(Pointer& pointer, SceneObject* hit) {
    // All three are cleared before any hook runs, so a second Release finds nothing to tell.
    SceneObject* pressed = std::exchange(pointer.pressed, nullptr).Get();
    SceneObject* target = std::exchange(pointer.dragTarget, nullptr).Get();
    const bool dragging = std::exchange(pointer.dragging, false);
    PointerEvent event = pointer.event;
    event.dragged = dragging ? target : nullptr;

    Tell(pressed, &PressListener::OnPointerUp, event);
    if (event.dragged) {
        Tell(NearestWith<DropListener>(hit), &DropListener::OnDrop, event);
        TellEvenIfInactive(target, &DragListener::OnEndDrag, event);
    } else if (pressed == NearestWith<PressListener>(hit)) {
        // A click needs the same nearest PressListener at press and release, and no drag under
        // way.
        Tell(pressed, &PressListener::OnPointerClick, event);
    }
}

}  // namespace engine
