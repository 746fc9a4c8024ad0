#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/ui_box.h"

namespace engine {

/// What an element holds on to in its parent: a point, or a line or the whole area, over which it stretches.
enum class UiAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    Across,  ///< The horizontal line through the middle.
    BottomEdge,
    LeftEdge,
    Upright,  ///< The vertical line through the middle.
    RightEdge,
    Fill,
};

/// The rectangle of an interface element. An object under a UiRoot that has none is given one that fills its parent.
///
/// The object's position is the rectangle's pivot: in screen pixels as a world position, in interface units as a
/// local one. Game code moves, turns and scales an element like any object, and layout keeps what it did, moving the
/// element only as far as its anchor moves. In a row, column or grid the position is the layout's alone.
class UiRect : public Component {
public:
    UiAnchor anchor = UiAnchor::Center;
    Vec2 offset;                ///< From the anchor to the pivot.
    Vec2 size{100, 100};        ///< Ignored in a direction that stretches or fits.
    UiInsets margin;            ///< Kept clear in the directions that stretch.
    std::optional<Vec2> pivot;  ///< Fractions of the size; by default the side that faces the anchor.
    bool fitWidth = false;      ///< Be as wide as the text, picture, row, column or grid on this object.
    bool fitHeight = false;
    bool ignoreLayout = false;  ///< Follow the anchor even inside a row, column or grid.

    static void Describe(Type<UiRect>& type);

    /// The object's rectangle, added if it has none.
    static UiRect& Of(SceneObject& object);

    /// As last laid out, in interface units.
    Vec2 Size() const { return actualSize; }
    Vec2 Pivot() const;
    /// In the object's own space.
    UiBox LocalBox() const { return {-Pivot() * actualSize, (1.f - Pivot()) * actualSize}; }
    /// The upright box around the element, in screen pixels.
    UiBox ScreenBox() const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const { return LocalBox().Contains(ToLocal(screenPoint)); }

    /// Replaces `anchor` by any part of the parent, in fractions of its size. Sliders and scroll bars move this way.
    void SetSpan(UiBox fractions) { span = fractions; }
    UiBox Span() const;

    bool Stretches(UiAxis axis) const { return Span().Size()[axis] > 0; }
    /// The length this element would have if nothing stretched or squeezed it.
    float NaturalLength(UiAxis axis) const;
    /// For layouts: puts the element on this stretch of its parent's own space.
    void Place(UiAxis axis, float start, float length);
    /// Lays out the active descendants. All widths are settled before any height, which may depend on them.
    void ArrangeChildren(UiAxis axis);

protected:
    void OnCreate() override;

private:
    friend class UiRoot;

    bool Fits(UiAxis axis) const { return axis == horizontal ? fitWidth : fitHeight; }
    float ContentLength(UiAxis axis) const;
    void FollowAnchor(UiAxis axis, const UiRect& parent);
    void MoveBy(UiAxis axis, float distance);
    /// Takes up its place ahead of the next layout, which would otherwise shift what game code did meanwhile.
    void FollowParent();

    std::optional<UiBox> span;
    Vec2 actualSize;
    Vec2 home;                         ///< Where layout last put the pivot.
    const UiRect* homeParent[2] = {};  ///< Whose space each coordinate of `home` is in. Only ever compared.
};

/// A component that knows how much room it needs, so that its rectangle can fit it.
class UiContent {
public:
    /// The height is asked for once the width is settled.
    virtual float ContentLength(UiAxis axis) = 0;

protected:
    ~UiContent() = default;
};

/// Base of the components that work on their object's rectangle.
class UiElement : public Component {
public:
    UiRect& Rect() const { return UiRect::Of(Object()); }
};

}  // namespace engine
