#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/inventory/container_item_data.h"

/// One row of the open container's list. A click takes its stack back.
class ContainerItem : public Component, public PressListener, public HoverListener {
public:
    Ref<UiImage> ItemSprite;
    Ref<UiText> ItemTitle, ItemCount;
    Color NormalColor, HoverColor, PressedColor, HoldColor;

    Item item;
    int amount = 0;

    static void Describe(Type<ContainerItem>& type);

    void Show(const ContainerItemData& stack);
    /// Leaves the list at once.
    void Discard();

    /// Takes the selection from the other rows.
    void Select();
    void Deselect();
    bool IsSelected() const { return hold; }

    void OnPointerDown(const PointerEvent&) override { FadeUnlessHeld(PressedColor); }
    void OnPointerEnter(const PointerEvent&) override { FadeUnlessHeld(HoverColor); }
    void OnPointerExit(const PointerEvent&) override { FadeUnlessHeld(NormalColor); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void FadeUnlessHeld(Color color);

    Ref<UiImage> background;
    Color fadeColor;  ///< What the background is turning into.
    bool hold = false;
};
