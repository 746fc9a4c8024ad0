#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/service.h"
#include "engine/input/button.h"
#include "engine/input/key.h"
#include "engine/input/pad.h"

namespace engine {

/// A finger on the screen. It is listed from the frame it lands to the frame it lifts, both included.
struct Touch {
    int id = 0;        ///< Not negative, and the same for as long as the finger is down.
    Vec2 position{0};  ///< Pixels from the bottom left.
    Button contact;
};

/// The keyboard, the mouse, the pads and the touch screen as this frame sees them. The system's events and a
/// playtest's script report through the same operations; what they report shows from the next BeginFrame on.
class Devices : public Service<Devices> {
public:
    static constexpr float wheelNotch = 120;

    /// Played by touch: the left mouse button then is a finger, and the cursor stays free and visible.
    bool touchScreen = false;

    bool cursorVisible = true;
    /// A locked cursor is hidden and points at nothing, while the mouse goes on reporting its movement.
    bool cursorLocked = false;

    bool Held(Key key) const { return State(key).Held(); }
    bool WentDown(Key key) const { return State(key).WentDown(); }
    const Button& State(Key key) const { return keys.at(static_cast<std::size_t>(key)); }
    /// The held key that comes first in Key's order, so keys before mouse buttons; Key::None when none is held.
    Key FirstHeldKey() const;

    Vec2 MousePosition() const { return mouse.position; }  ///< Pixels from the bottom left.
    Vec2 MouseDelta() const { return mouse.delta; }        ///< Pixels moved since the last frame, +y up.
    Vec2 MouseScroll() const { return mouse.scroll; }      ///< A wheelNotch a notch, +y away from the player.
    bool CursorCaptured() const { return cursorLocked && !touchScreen; }

    /// The pad last connected or pressed, or null. Good for this frame only.
    const Pad* CurrentPad() const { return pads.empty() ? nullptr : &pads.back(); }

    std::span<const Touch> Touches() const { return touches; }
    const Touch* FindTouch(int id) const;

    void SetKey(Key key, bool down);
    void MoveMouse(Vec2 position, Vec2 delta);
    void Scroll(Vec2 notches);
    void SetFinger(int id, bool down, Vec2 position);
    /// Pads come and go at once, so that one plugged in before the first frame is there for the start hooks.
    Pad& ConnectPad(int id, PadKind kind);
    void DisconnectPad(int id);
    Pad* FindPad(int id);
    /// Lets go of every key, button, stick and finger.
    void ReleaseAll();

    void BeginFrame();

private:
    struct Mouse {
        Vec2 position{-1};  ///< Off the screen until the mouse is first heard of.
        Vec2 delta{0};
        Vec2 scroll{0};
    };

    void AdvancePads();
    void AdvanceTouches();

    std::array<Button, keyCount> keys;
    Mouse mouse;
    Mouse nextMouse;
    std::vector<Pad> pads;  ///< The current one last.
    std::vector<Touch> touches;
    std::vector<Touch> nextTouches;
    bool mouseFingerDown = false;
};

}  // namespace engine
