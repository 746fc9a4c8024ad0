/*
 * Scrolls a view just far enough to show a newly selected control.
 */
#include "game/menu/scroll_rect_auto_scroll.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll.h"

void ScrollRectAutoScroll::Describe(Type<ScrollRectAutoScroll>& type) {
    type.Field("scrollMargin", &ScrollRectAutoScroll::scrollMargin);
}

void ScrollRectAutoScroll::OnCreate() {
    scroll = Find<UiScroll>();
}

void ScrollRectAutoScroll::OnFrame() {
    SceneObject* selected = Ui::Get().Selected();
    // Acts only when the selection changes, so a player who scrolls away from the selected control
    // is not pulled back.
    if (!selected || selected == oldSelected.Get()) return;
    oldSelected = selected;
    if (!selected->IsWithin(scroll->content->Object())) return;
    // The view may have been shown in this very frame.
    Ui::Get().LayOut();
    Reveal(UiRect::Of(*selected));
}

/// Heights are measured up from the bottom of the content.
void ScrollRectAutoScroll::Reveal(const UiRect& control) const {
    const float viewHeight = scroll->ViewHeight();
    const float range = scroll->ContentHeight() - viewHeight;
    // Content that fits needs no scrolling, and a range of 0 must not reach the divisions below.
    if (range <= 0) return;

    const UiRect& content = *scroll->content;
    const float bottom = content.ToLocal(control.ScreenBox().min).y - content.LocalBox().min.y;
    const float top = bottom + control.Size().y;
    const float margin = control.Size().y * scrollMargin;
    // Position 0 is the bottom and 1 the top. With a content of 1000 and a view of 400, position
    // 0.5 shows heights 300 to 700.
    const float viewBottom = range * scroll->NormalizedPosition();
    if (top > viewBottom + viewHeight) {
        // In that view, a top of 760 with a margin of 20 gives 380 / 600, or about 0.63.
        scroll->SetNormalizedPosition(Clamp01((top + margin - viewHeight) / range));
    } else if (bottom < viewBottom) {
        scroll->SetNormalizedPosition(Clamp01((bottom - margin) / range));
    }
}
