/*
 * Lays out a tree of rectangles from the parent down, one axis at a time. ArrangeChildren lets an
 * enabled layout place the children, has the rest follow their anchors, and then descends into
 * each. Place and FollowAnchor both record the size, the pivot's home and the parent that home was
 * measured in. Later passes compare against that record, which is how movement by game code
 * survives a new layout.
 */
#include "engine/ui/ui_rect.h"

#include "engine/base/geometry.h"
#include "engine/scene/type.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

// Gives the anchor as fractions of the parent, with y up. Where min and max differ on an axis the
// element stretches along it, which is what Stretches() tests.
UiBox SpanOf(UiAnchor anchor) {
    switch (anchor) {
        case UiAnchor::TopEdge: return {{0, 1}, {1, 1}};
        case UiAnchor::Across: return {{0, 0.5f}, {1, 0.5f}};
        case UiAnchor::BottomEdge: return {{0, 0}, {1, 0}};
        case UiAnchor::LeftEdge: return {{0, 0}, {0, 1}};
        case UiAnchor::Upright: return {{0.5f, 0}, {0.5f, 1}};
        case UiAnchor::RightEdge: return {{1, 0}, {1, 1}};
        case UiAnchor::Fill: return {{0, 0}, {1, 1}};
        default: {
            // The cast needs the point anchors to have the same values as the matching UiAlign
            // entries, so neither enum can be reordered alone.
            const Vec2 point = Fractions(static_cast<UiAlign>(anchor));
            return {point, point};
        }
    }
}

}  // namespace

void UiRect::Describe(Type<UiRect>& type) {
    type.Field("anchor", &UiRect::anchor);
    type.Field("offset", &UiRect::offset);
    type.Field("size", &UiRect::size);
    type.Field("margin", &UiRect::margin);
    type.Field("pivot", &UiRect::pivot);
    type.Field("fitWidth", &UiRect::fitWidth);
    type.Field("fitHeight", &UiRect::fitHeight);
    type.Field("ignoreLayout", &UiRect::ignoreLayout);
    type.Operation("Size", &UiRect::Size);
    type.CreateEarly();
}

UiRect& UiRect::Of(SceneObject& object) {
    if (const Ref<UiRect> rect = object.Find<UiRect>()) return *rect;
    UiRect& added = object.Add<UiRect>();
    added.anchor = UiAnchor::Fill;
    // Follows again now that the anchor is Fill, so the new rectangle has its size before the next
    // layout.
    added.FollowParent();
    return added;
}

void UiRect::OnCreate() {
    FollowParent();
}

void UiRect::FollowParent() {
    const Ref<SceneObject> parent = Object().Parent();
    // Outside a UiRoot nothing is done, which keeps Of() below from adding rectangles to ordinary
    // parents.
    if (!parent || !parent->FindInParents<UiRoot>()) return;
    for (const UiAxis axis : {horizontal, vertical}) FollowAnchor(axis, Of(*parent));
}

Vec2 UiRect::Pivot() const {
    // The default comes from `anchor` even when SetSpan() has replaced it, so sliding a span does
    // not shift the pivot. For TopEdge it is (0.5, 1).
    return pivot.value_or(SpanOf(anchor).Center());
}

UiBox UiRect::Span() const {
    return span.value_or(SpanOf(anchor));
}

UiBox UiRect::ScreenBox() const {
    const UiBox local = LocalBox();
    const Bounds bounds = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(Object().WorldMatrix());
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

Vec2 UiRect::ToLocal(Vec2 screenPoint) const {
    const Mat4 matrix = Object().WorldMatrix();
    const glm::mat2 turnAndScale{Vec2(matrix[0]), Vec2(matrix[1])};
    // An element scaled to zero has no inverse. The far-off point returned instead makes
    // Contains() false.
    if (glm::determinant(turnAndScale) == 0) return Vec2(std::numeric_limits<float>::lowest());
    return glm::inverse(turnAndScale) * (screenPoint - Vec2(matrix[3]));
}

float UiRect::NaturalLength(UiAxis axis) const {
    // A stretching element reports its content rather than `size`, so one without any content
    // counts as 0.
    return Fits(axis) || Stretches(axis) ? ContentLength(axis) : size[axis];
}

float UiRect::ContentLength(UiAxis axis) const {
    // A picture behind a row is its background, not its content.
    if (auto* layout = FindEnabled<UiLayout>(Object())) return layout->ContentLength(axis);
    auto* content = FindEnabled<UiContent>(Object());
    return content ? content->ContentLength(axis) : 0;
}

// Sets the coordinate outright, dropping any shift by game code, unlike FollowAnchor. A start of
// 20 and length of 100 with pivot 0.5 put the pivot at 70.
void UiRect::Place(UiAxis axis, float start, float length) {
    actualSize[axis] = std::max(length, 0.f);
    home[axis] = start + Pivot()[axis] * actualSize[axis];
    homeParent[axis] = &Of(*Object().Parent());
    Vec3 position = Object().LocalPosition();
    position[axis] = home[axis];
    Object().SetLocalPosition(position);
}

// Moves the element by the change in its home, not to the home itself: if home was 50 and game
// code moved the element to 58, a new home of 70 leaves it at 78.
void UiRect::FollowAnchor(UiAxis axis, const UiRect& parent) {
    const UiBox fractions = Span();
    const UiBox held{parent.LocalBox().At(fractions.min), parent.LocalBox().At(fractions.max)};
    const UiBox room = Inset(held, margin);
    const bool stretches = Stretches(axis);
    const float length = Fits(axis) ? ContentLength(axis) : stretches ? room.Size()[axis] : size[axis];
    actualSize[axis] = std::max(length, 0.f);

    // When stretching, the pivot is taken within the room left by the margins: a span from -200 to
    // 200 with margins of 10 and 30 leaves -190 to 170, so a pivot of 0.5 lies at -10.
    const float newHome = (stretches ? room.At(Pivot()) : held.min)[axis] + offset[axis];
    // Whoever gave the element a new parent has also said where it should be.
    if (!homeParent[axis] || homeParent[axis] == &parent) MoveBy(axis, newHome - home[axis]);
    // Recorded even when the move was skipped, so that the next layout measures from the new
    // parent.
    home[axis] = newHome;
    homeParent[axis] = &parent;
}

void UiRect::MoveBy(UiAxis axis, float distance) {
    Vec3 position = Object().LocalPosition();
    position[axis] += distance;
    Object().SetLocalPosition(position);
}

void UiRect::ArrangeChildren(UiAxis axis) {
    auto* layout = FindEnabled<UiLayout>(Object());
    if (layout) layout->Arrange(axis);
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive()) continue;
        UiRect& rect = Of(*child);
        if (!layout || rect.ignoreLayout) rect.FollowAnchor(axis, *this);
        // Comes after the child's own placement, because its children read its size.
        rect.ArrangeChildren(axis);
    }
}

}  // namespace engine
