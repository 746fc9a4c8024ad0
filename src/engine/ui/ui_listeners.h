#pragma once

#include "engine/base/maths.h"

namespace engine {

class SceneObject;

/// What the mouse or one finger did.
struct PointerEvent {
    static constexpr int mouse = -1;

    int pointer = mouse;  ///< Or the id of a touch, for Devices::FindTouch.
    Vec2 position;        ///< Screen pixels.
    Vec2 pressPosition;
    /// What this pointer drags, in the drag hooks, in OnDrop, and in an OnPointerUp that a drag brought about.
    SceneObject* dragged = nullptr;
};

// A component hears of the interface by also deriving from some of these. An event goes to the enabled listeners of
// the element hit or, when it has none of that kind, of its nearest ancestor that has.

/// An object with one of these catches the pointer over its whole rectangle, with or without a picture.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then, and also when the press turns into dragging another object. An object that
    /// was deactivated meanwhile is not told.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the pointer is still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

/// Told for the element under the pointer and all its ancestors. The pointer also leaves an element that is hidden,
/// and a finger leaves when it lifts.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

/// An object is dragged by one pointer at a time.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// After the drop. Follows every OnBeginDrag, even on an object that was deactivated meanwhile.
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Whether the first movement starts a drag. Otherwise a press may wobble a little and stay a click.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragListener() = default;
};

class DropListener {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropListener() = default;
};

class WheelListener {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelListener() = default;
};

/// Told for the selected object itself, never for an ancestor.
class SelectionListener {
public:
    virtual void OnSelected() {}
    virtual void OnDeselected() {}

protected:
    ~SelectionListener() = default;
};

/// For an object in the world: the mouse or a finger went down on its collider, which is not a trigger, as the camera
/// tagged "MainCamera" sees it. A locked cursor presses the middle of the screen.
class ColliderPressListener {
public:
    virtual void OnColliderPressed() = 0;

protected:
    ~ColliderPressListener() = default;
};

}  // namespace engine
