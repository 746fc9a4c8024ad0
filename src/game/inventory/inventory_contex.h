#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/prelude.h"

/// One entry of the inventory's context menu.
class InventoryContex : public Component, public PressListener, public HoverListener {
public:
    Ref<UiImage> ContexImage;
    Event OnSelect;

    bool isSelected = false;

    static void Describe(Type<InventoryContex>& type);

    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    /// Does nothing unless it is selected.
    void Click();

    void OnPointerEnter(const PointerEvent&) override { Highlight(true); }
    void OnPointerExit(const PointerEvent&) override { Highlight(isSelected); }
    void OnPointerClick(const PointerEvent&) override { OnSelect(); }

private:
    void OnEnable() override { Deselect(); }
    void OnDisable() override { isSelected = false; }
    void SetSelected(bool selected);
    void Highlight(bool on);
};

/// A part of the inventory's panel that drops the selection when it is clicked.
class InventoryDeselect : public Component, public PressListener {
public:
    void OnPointerClick(const PointerEvent& event) override;
};
