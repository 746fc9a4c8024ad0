/*
 * Gathers reports between frames and reveals them in BeginFrame. Keys and pad buttons queue their
 * changes inside Button, while the mouse and the fingers have a second copy that collects what
 * comes next. Pads are kept with the current one last, and their sticks change at once.
 */
#include "engine/input/devices.h"

#include <algorithm>

namespace engine {
namespace {

/// Apart from the small numbers that real fingers get.
constexpr int mouseFinger = 100;

}  // namespace

Key Devices::FirstHeldKey() const {
    const auto* held = std::ranges::find_if(keys, &Button::Held);
    return held == keys.end() ? Key::None : static_cast<Key>(held - keys.begin());
}

// The pointer lasts until the next BeginFrame, which rebuilds the list.
const Touch* Devices::FindTouch(int id) const {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

void Devices::SetKey(Key key, bool down) {
    if (touchScreen && key == Key::MouseLeft) {
        mouseFingerDown = down;
        SetFinger(mouseFinger, down, nextMouse.position);
    } else if (key != Key::None) {
        keys.at(static_cast<std::size_t>(key)).Set(down);
    }
}

void Devices::MoveMouse(Vec2 position, Vec2 delta) {
    nextMouse.position = position;
    // Movement adds up over all events of a frame, while the position is simply the latest.
    nextMouse.delta += delta;
    if (mouseFingerDown) SetFinger(mouseFinger, true, position);
}

void Devices::Scroll(Vec2 notches) {
    nextMouse.scroll += notches * wheelNotch;
}

void Devices::SetFinger(int id, bool down, Vec2 position) {
    // A finger that lands again before its lifting was shown waits behind its earlier self.
    auto touch = std::ranges::find_if(nextTouches, [id](const Touch& t) { return t.id == id && t.contact.Latest(); });
    if (touch == nextTouches.end()) {
        // A lift or a late report for a finger that is not down must not create a touch.
        if (!down) return;
        touch = nextTouches.insert(touch, Touch{id, position, {}});
    }
    touch->position = position;
    touch->contact.Set(down);
}

Pad& Devices::ConnectPad(int id, PadKind kind) {
    // Keeps each id listed once. The new pad goes last and so becomes the current one.
    DisconnectPad(id);
    return pads.emplace_back(id, kind);
}

void Devices::DisconnectPad(int id) {
    std::erase_if(pads, [id](const Pad& pad) { return pad.Id() == id; });
}

Pad* Devices::FindPad(int id) {
    const auto found = std::ranges::find(pads, id, &Pad::Id);
    return found == pads.end() ? nullptr : &*found;
}

void Devices::ReleaseAll() {
    for (Button& key : keys) key.Set(false);
    for (Pad& pad : pads) pad.ReleaseAll();
    for (Touch& touch : nextTouches) touch.contact.Set(false);
    // Otherwise the next mouse movement would put the finger down again.
    mouseFingerDown = false;
}

void Devices::BeginFrame() {
    for (Button& key : keys) key.BeginFrame();
    mouse = nextMouse;
    // Only movement and scrolling start afresh; the position carries over.
    nextMouse.delta = nextMouse.scroll = Vec2{0};
    AdvancePads();
    AdvanceTouches();
}

void Devices::AdvancePads() {
    Pad* pressed = nullptr;
    for (Pad& pad : pads) {
        if (pad.BeginFrame()) pressed = &pad;
    }
    // Swapped after the loop, so that no pad is advanced twice or missed. If several were pressed,
    // the last in the list wins.
    if (pressed) std::swap(*pressed, pads.back());
}

void Devices::AdvanceTouches() {
    touches.clear();
    for (Touch& touch : nextTouches) {
        // Of two touches with one id only the earlier advances; the later waits until the lift has
        // been shown.
        if (FindTouch(touch.id)) continue;
        touch.contact.BeginFrame();
        touches.push_back(touch);
    }
    // The copy in `touches` still shows the lift for this frame.
    std::erase_if(nextTouches, [](const Touch& touch) { return touch.contact.WentUp(); });
}

}  // namespace engine
