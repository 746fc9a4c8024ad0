/*
 * Reads keys, the current pad and touches into the actions of one frame, and sends them to objects
 * as messages. Read is meant to run once a frame: it compares with what the last call left, so a
 * second call would make a fresh press look held. SendTo changes none of the actions, so several
 * targets can be given the same frame.
 */
#include "engine/ui/ui_actions.h"

#include "engine/input/devices.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool UiActions::Reads(Key key) {
    // These lists must match what Read asks for: a control added there and not here would count as
    // free for the game.
    constexpr Key read[] = {Key::RightArrow,  Key::LeftArrow, Key::UpArrow,   Key::DownArrow, Key::Enter,
                            Key::NumpadEnter, Key::Backspace, Key::LeftShift, Key::RightShift};
    return std::ranges::count(read, key) > 0;
}

bool UiActions::Reads(PadButton button) {
    constexpr PadButton read[] = {
        PadButton::DpadRight,    PadButton::DpadLeft, PadButton::DpadUp, PadButton::DpadDown, PadButton::RightShoulder,
        PadButton::LeftShoulder, PadButton::South,    PadButton::East,   PadButton::West,     PadButton::North};
    return std::ranges::count(read, button) > 0;
}

void UiActions::Read() {
    const Devices& devices = Devices::Get();
    const Pad* pad = devices.CurrentPad();
    // A key and a pad button for the same direction count once, as 1. Opposite directions cancel
    // out to 0.
    const auto held = [&](Key key, PadButton button) -> int { return devices.Held(key) || (pad && pad->Held(button)); };
    const auto pressed = [&](PadButton button) { return pad && pad->WentDown(button); };

    navigateBefore = navigate;
    navigate = Vec2(held(Key::RightArrow, PadButton::DpadRight) - held(Key::LeftArrow, PadButton::DpadLeft),
                    held(Key::UpArrow, PadButton::DpadUp) - held(Key::DownArrow, PadButton::DpadDown));
    navigateTab = pressed(PadButton::RightShoulder) - pressed(PadButton::LeftShoulder);
    submit = devices.WentDown(Key::Enter) || devices.WentDown(Key::NumpadEnter) || pressed(PadButton::South);
    cancel = devices.WentDown(Key::Backspace) || pressed(PadButton::East);
    apply = devices.WentDown(Key::LeftShift) || devices.WentDown(Key::RightShift) || pressed(PadButton::West);
    inventoryMove = pressed(PadButton::North);
    ReadSwipe();
}

void UiActions::ReadSwipe() {
    constexpr float swipeSpeed = 6;  ///< Pixels in a frame.
    // Starts from zero each frame, so a swipe lasts only while a finger keeps moving fast enough.
    swipeBefore = std::exchange(swipe, Vec2());
    const std::span<const Touch> touches = Devices::Get().Touches();
    for (const Touch& touch : touches) {
        const auto last = std::ranges::find(fingers, touch.id, &std::pair<int, Vec2>::first);
        // A finger that has just come down has no earlier place to measure from, so it can swipe
        // from its second frame on.
        if (last == fingers.end()) continue;
        const Vec2 moved = touch.position - last->second;
        const bool across = std::abs(moved.x) >= std::abs(moved.y);
        const float along = across ? moved.x : moved.y;
        // The first finger that is fast enough decides. A move of (-8, 3) goes mostly across and
        // gives (-1, 0); one of (4, 3) is too slow.
        if (swipe == Vec2() && std::abs(along) >= swipeSpeed)
            swipe = across ? Vec2(along > 0 ? 1 : -1, 0) : Vec2(0, along > 0 ? 1 : -1);
    }
    // Refilled in its own room, so that a frame of fingers takes no memory.
    fingers.clear();
    for (const Touch& touch : touches) fingers.emplace_back(touch.id, touch.position);
}

Vec2 UiActions::NewlyPressed() const {
    // Each axis is judged by itself: going from (1, 0) to (1, 1) gives (0, 1). A release gives 0.
    return {navigate.x != navigateBefore.x ? navigate.x : 0, navigate.y != navigateBefore.y ? navigate.y : 0};
}

void UiActions::SendTo(SceneObject& object) const {
    // Keys and pad take precedence over a swipe, both here and in the value of the last frame that
    // it is compared with. OnNavigate is sent on each change, so letting go sends a zero vector,
    // whereas OnNavigateAlt tells of new presses only and leaves swipes out.
    const Vec2 menuNavigate = navigate != Vec2() ? navigate : swipe;
    if (menuNavigate != (navigateBefore != Vec2() ? navigateBefore : swipeBefore))
        object.Send("OnNavigate", {menuNavigate});
    if (NewlyPressed() != Vec2()) object.Send("OnNavigateAlt", {NewlyPressed()});
    if (navigateTab != 0) object.Send("OnNavigateTab", {navigateTab});
    if (submit) object.Send("OnSubmit");
    if (cancel) object.Send("OnCancel");
    if (apply) object.Send("OnApply");
    if (inventoryMove) object.Send("OnInventoryMove");
}

}  // namespace engine
