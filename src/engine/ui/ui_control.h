#pragma once

#include "engine/base/color.h"
#include "engine/ui/ui_listeners.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiGraphic;

/// The directions in which keys and pad carry the selection from a control to the nearest other one.
enum class UiNavigation {
    All,
    Vertical,  ///< For a row that uses left and right itself.
    Horizontal,
    None,  ///< Never selected by the player: an on-screen button, a scroll bar.
};

/// Something that the player can select and use. It shows its state by tinting a graphic.
class UiControl : public UiElement, public PressListener, public HoverListener {
public:
    bool interactable = true;

    Ref<UiGraphic> graphic;  ///< The one to tint; by default the object's own.
    Color normalTint{0.72f, 0.72f, 0.72f, 1};
    Color highlightTint = colors::white;  ///< Under the pointer, or selected.
    Color pressedTint{0.55f, 0.55f, 0.55f, 1};
    float disabledAlpha = 0.4f;  ///< Fades it, with its descendants, while it cannot be used.

    UiNavigation navigation = UiNavigation::All;
    /// Where the selection goes instead of to the nearest control, as long as it can go there.
    Ref<UiControl> up;
    Ref<UiControl> down;
    Ref<UiControl> left;
    Ref<UiControl> right;

    static void Describe(Type<UiControl>& type);

    void Select();
    bool IsSelected() const;
    /// Interactable, and in no UiGroup that is not.
    bool IsUsable() const;
    bool CanBeSelected() const { return navigation != UiNavigation::None && IsUsable(); }
    /// A pointer or finger went down on it and is still down.
    bool IsPressed() const { return pressed; }

    /// Does what a click or Submit does.
    virtual void Use() {}
    /// Offers the selected control a step of the keys. Returns whether it took it, or the selection should move.
    virtual bool Nudge(Vec2 /*direction*/) { return false; }
    UiControl* AuthoredNeighbour(Vec2 direction) const;
    bool LeavesTowards(Vec2 direction) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    /// Makes the control's parts show its value. Runs every frame, so values need no setters to be seen.
    virtual void ShowValue() {}

private:
    Color WantedTint() const;
    void Show(float fadeTime);

    int pointersOver = 0;
    bool pressed = false;
    Color shownTint;
};

}  // namespace engine
