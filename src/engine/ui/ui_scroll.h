#pragma once

#include "engine/ui/ui_listeners.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Slides `content` up and down inside its parent, the view, by wheel and by dragging.
class UiScroll : public UiElement, public DragListener, public WheelListener {
public:
    Ref<UiRect> content;           ///< Anchored to the top of the view.
    bool followSelection = false;  ///< Bring each newly selected descendant into view.

    static void Describe(Type<UiScroll>& type);

    float ContentHeight() const;
    float ViewHeight() const;
    /// 1 at the top, which is also where content that fits stays, and 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void OnWheel(Vec2 notches) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnAfterFrame() override;
    void OnDisable() override { revealed = nullptr; }

private:
    UiRect& View() const { return UiRect::Of(*content->Object().Parent()); }
    float Range() const { return std::max(ContentHeight() - ViewHeight(), 0.f); }
    /// Units of content above the view.
    void ScrollTo(float distance);
    void Reveal(const UiRect& element);

    float grip = 0;  ///< How far the content had scrolled, less the pointer's height in the view, as the drag began.
    Ref<SceneObject> revealed;
};

/// The track of a scroll bar, somewhere under its UiScroll. Bar and thumb are hidden while the content fits.
class UiScrollBar : public UiElement, public PressListener, public DragListener {
public:
    Ref<UiRect> thumb;

    static void Describe(Type<UiScrollBar>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    /// In fractions of the track, from its bottom.
    float ThumbLength() const;
    float ThumbStart() const;
    float HeightOf(const PointerEvent& event) const;

    Ref<UiScroll> scroll;
    float grip = 0;
};

}  // namespace engine
