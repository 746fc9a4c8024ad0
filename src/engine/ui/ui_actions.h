#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/input/key.h"
#include "engine/input/pad.h"

namespace engine {

class SceneObject;

/// The interface's fixed action map as this frame sees it. The flags are set in the frame of the press.
struct UiActions {
    Vec2 navigate;  ///< Arrow keys, directional pad: -1, 0 or 1 in each direction, +y up.
    Vec2 navigateBefore;
    /// A finger moving fast along one axis: -1, 0 or 1 on that axis. It joins the navigation of the menus only.
    Vec2 swipe;
    Vec2 swipeBefore;
    int navigateTab = 0;         ///< The left shoulder is -1, the right one 1.
    bool submit = false;         ///< Enter, south button.
    bool cancel = false;         ///< Backspace, east button.
    bool apply = false;          ///< Either Shift, west button.
    bool inventoryMove = false;  ///< North button.

    /// Whether the interface reads that control, so that it is not also free for the game while a menu is open.
    static bool Reads(Key key);
    static bool Reads(PadButton button);

    void Read();
    /// The part of `navigate` that was pressed in this frame.
    Vec2 NewlyPressed() const;
    void SendTo(SceneObject& object) const;

private:
    void ReadSwipe();

    std::vector<std::pair<int, Vec2>> fingers;  ///< Where each finger was in the last frame.
};

}  // namespace engine
