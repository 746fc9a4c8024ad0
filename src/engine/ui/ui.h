#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/selection_keys.h"

namespace engine {

class UiPopup;

/// The user interface: the selection, hit testing, and the two steps it takes each frame.
class Ui : public Service<Ui> {
public:
    /// Registers the module's components.
    Ui();

    /// The object that keys and pad act on, or null. One that is inactive is dropped at the start of the next frame.
    SceneObject* Selected() const { return selected.Get(); }
    /// Null selects nothing.
    void Select(SceneObject* object);

    /// The frontmost element that catches a pointer at these screen pixels, or null.
    SceneObject* HitTest(Vec2 point);
    /// The popup opened last, or null.
    UiPopup* OpenPopup() const { return popups.empty() ? nullptr : popups.back(); }
    /// Every active element from back to front. Good until the interface is next used.
    std::span<const ShownElement> Shown() { return drawOrder.List(roots); }

    /// Turns this frame's devices into events and messages.
    void HandleInput();
    /// Settles every rectangle. Draw does so too; call it only to measure something made in this frame.
    void LayOut();
    /// Lays out, and fills the overlay.
    void Draw();

private:
    friend class UiRoot;
    friend class UiPopup;
    friend class UiPointerInput;
    friend class UiFullInput;
    friend class UiActionMessages;

    void SettleSelection();
    bool DismissPopup();

    // Enabled components list themselves here.
    std::vector<UiRoot*> roots;
    std::vector<UiPopup*> popups;
    std::vector<Ref<SceneObject>> messageTargets;
    int pointerInputs = 0;
    int fullInputs = 0;

    Ref<SceneObject> selected;
    Ref<SceneObject> selectNext;  ///< Left by a closing popup, which may be closing because its scene is.
    DrawOrder drawOrder;
    PointerRouter pointers;
    UiActions actions;
    SelectionKeys selectionKeys;
};

}  // namespace engine
