#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/ui_listeners.h"

namespace engine {

/// Raises authored events for what the pointer and the selection do to its object. On the child of a control it
/// takes the presses that would have risen to the control, so put it beside the control instead.
class UiEvents : public Component, public PressListener, public HoverListener, public SelectionListener {
public:
    Event onEnter;
    Event onExit;
    Event onDown;
    Event onUp;
    Event onClick;
    Event onSelected;
    Event onDeselected;

    static void Describe(Type<UiEvents>& type);

    void OnPointerEnter(const PointerEvent&) override { onEnter(); }
    void OnPointerExit(const PointerEvent&) override { onExit(); }
    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerClick(const PointerEvent&) override { onClick(); }
    void OnSelected() override { onSelected(); }
    void OnDeselected() override { onDeselected(); }
};

}  // namespace engine
