#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/prelude.h"

/// Knows whether the pointer is over its element.
class UIRaycastEvent : public Component, public HoverListener {
public:
    bool pointerEnter = false;

    static void Describe(Type<UIRaycastEvent>& type);

    void OnPointerEnter(const PointerEvent&) override { pointerEnter = true; }
    void OnPointerExit(const PointerEvent&) override { pointerEnter = false; }
};
