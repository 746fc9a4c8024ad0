/*
 * Scrolls content by moving its vertical offset, and shows that offset as a thumb on a track.
 * Wheel, drag, selection and scroll bar all end in ScrollTo, which keeps the offset between 0 and
 * Range. The bar holds no position of its own: it reads the scroll's after each frame and writes
 * it when dragged.
 */
#include "engine/ui/ui_scroll.h"

#include "engine/scene/type.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_graphic.h"

namespace engine {
namespace {

constexpr float unitsPerNotch = 80;
constexpr float shortestThumb = 0.1f;

}  // namespace

void UiScroll::Describe(Type<UiScroll>& type) {
    type.Field("content", &UiScroll::content);
    type.Field("followSelection", &UiScroll::followSelection);
    type.Operation("NormalizedPosition", &UiScroll::NormalizedPosition);
    type.Operation("SetNormalizedPosition", &UiScroll::SetNormalizedPosition);
}

float UiScroll::ContentHeight() const {
    return content ? content->Size().y : 0;
}

float UiScroll::ViewHeight() const {
    return content ? View().Size().y : 0;
}

float UiScroll::NormalizedPosition() const {
    // Content of 1000 units in a view of 400 has a range of 600, so an offset of 150 gives 0.75.
    return content ? 1 - InverseLerp(0, Range(), content->offset.y) : 1;
}

void UiScroll::SetNormalizedPosition(float position) {
    if (!std::isnan(position)) ScrollTo(Lerp(Range(), 0.f, position));
}

void UiScroll::ScrollTo(float distance) {
    if (content) content->offset.y = Clamp(distance, 0, Range());
}

void UiScroll::OnWheel(Vec2 notches) {
    if (content) ScrollTo(content->offset.y - notches.y * unitsPerNotch);
}

void UiScroll::OnBeginDrag(const PointerEvent& event) {
    // Measured from where the press began, so the movement made before it counted as a drag is not
    // lost.
    if (content) grip = content->offset.y - View().ToLocal(event.pressPosition).y;
}

void UiScroll::OnDrag(const PointerEvent& event) {
    if (content) ScrollTo(grip + View().ToLocal(event.position).y);
}

void UiScroll::OnAfterFrame() {
    if (!content) return;
    // Clamps the offset again, since the content may have shrunk or the view grown since the last
    // scroll.
    ScrollTo(content->offset.y);
    SceneObject* selected = Ui::Get().Selected();
    // Each selection is revealed once, which leaves the user free to scroll away from it
    // afterwards.
    if (!followSelection || std::exchange(revealed, selected).Get() == selected) return;
    if (IsInside(selected, content->Object())) Reveal(UiRect::Of(*selected));
}

void UiScroll::Reveal(const UiRect& element) {
    // The boxes below are only right once a newly selected or moved element has been laid out.
    Ui::Get().LayOut();
    const UiBox view = View().LocalBox();
    const UiBox box = element.ScreenBox();
    const float above = std::max(View().ToLocal(box.max).y - view.max.y, 0.f);
    const float below = std::max(view.min.y - View().ToLocal(box.min).y, 0.f);
    // Where the element sticks out at both ends, its top wins.
    ScrollTo(content->offset.y + (above > 0 ? -above : below));
}

void UiScrollBar::Describe(Type<UiScrollBar>& type) {
    type.Field("thumb", &UiScrollBar::thumb);
}

void UiScrollBar::OnCreate() {
    if (SceneObject* owner = NearestWith<UiScroll>(&Object())) scroll = owner->Find<UiScroll>();
}

float UiScrollBar::ThumbLength() const {
    return scroll ? Clamp(FractionOf(scroll->ViewHeight(), scroll->ContentHeight()), shortestThumb, 1) : 1;
}

float UiScrollBar::ThumbStart() const {
    // A thumb of length 0.4 has 0.6 of the track to travel, so position 0.75 starts it at 0.45.
    return scroll ? scroll->NormalizedPosition() * (1 - ThumbLength()) : 0;
}

float UiScrollBar::HeightOf(const PointerEvent& event) const {
    const UiBox track = Rect().LocalBox();
    return InverseLerp(track.min.y, track.max.y, Rect().ToLocal(event.position).y);
}

void UiScrollBar::OnPointerDown(const PointerEvent& event) {
    grip = HeightOf(event) - ThumbStart();
    // A press outside the thumb brings the middle of the thumb to the pointer; one on it keeps its
    // hold.
    if (grip < 0 || grip > ThumbLength()) grip = ThumbLength() / 2;
    OnDrag(event);
}

void UiScrollBar::OnDrag(const PointerEvent& event) {
    if (scroll) scroll->SetNormalizedPosition(InverseLerp(0, 1 - ThumbLength(), HeightOf(event) - grip));
}

void UiScrollBar::OnAfterFrame() {
    if (!thumb) return;
    const bool needed = ThumbLength() < 1;
    // Only the graphic is switched off, not the object, which also carries this component.
    if (const auto track = Object().Find<UiGraphic>()) track->SetEnabled(needed);
    thumb->Object().SetActive(needed);
    thumb->SetSpan({{0, ThumbStart()}, {1, ThumbStart() + ThumbLength()}});
}

}  // namespace engine
