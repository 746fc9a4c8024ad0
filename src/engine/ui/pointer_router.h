#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_listeners.h"

namespace engine {

class Button;

/// Follows the mouse and each finger over the interface and tells the listeners what they do.
class PointerRouter {
public:
    /// When not `listening`, the pointers let go of whatever they hold.
    void Update(bool listening);

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<SceneObject>> hovered;  ///< The element under it, then its ancestors.
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragTarget;
        bool dragging = false;
        bool present = false;  ///< Heard of in this frame.
    };

    Pointer& PointerOf(int id);
    void UpdateMouse();
    void Follow(Pointer& pointer, Vec2 position, const Button& button);
    void Hover(Pointer& pointer, SceneObject* hit);
    void Press(Pointer& pointer, SceneObject* hit);
    void Drag(Pointer& pointer);
    bool BeginDrag(Pointer& pointer);
    void Release(Pointer& pointer, SceneObject* hit);

    std::vector<Pointer> pointers;  ///< Kept once made, so that touching allocates nothing.
    std::vector<Ref<SceneObject>> hoveredBefore;
};

}  // namespace engine
