#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace engine {

/// Base of the components that place their object's active children, in sibling order.
class UiLayout : public UiElement, public UiContent {
public:
    UiInsets padding;
    UiAlign align = UiAlign::TopLeft;  ///< Where the children go when they leave room.

    static void Describe(Type<UiLayout>& type);

    virtual void Arrange(UiAxis axis) = 0;
    /// Room to list every child it has now, so that a hidden layout shown for the first time in play takes no memory
    /// then.
    void KeepRoom() { items.reserve(Object().ChildCount()); }

protected:
    /// The children to place. Good until the next call.
    const std::vector<UiRect*>& Items();
    UiBox Room() const { return Inset(Rect().LocalBox(), padding); }

private:
    std::vector<UiRect*> items;
};

/// Children one after another, each at its own size. Those whose anchor stretches along the line share the room that
/// is left, or missing; those that stretch across it take its whole breadth.
class UiLine : public UiLayout {
public:
    float spacing = 0;

    static void Describe(Type<UiLine>& type);

    float ContentLength(UiAxis axis) override;
    void Arrange(UiAxis axis) override;

protected:
    explicit UiLine(UiAxis along) : along(along) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(UiAxis across);

    UiAxis along;
};

/// Left to right.
class UiRow : public UiLine {
public:
    UiRow() : UiLine(horizontal) {}
    static void Describe(Type<UiRow>& type);
};

/// Top to bottom.
class UiColumn : public UiLine {
public:
    UiColumn() : UiLine(vertical) {}
    static void Describe(Type<UiColumn>& type);
};

/// Children in equal cells, row by row from the top left.
class UiGrid : public UiLayout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  ///< 0 for as many as fit.

    static void Describe(Type<UiGrid>& type);

    float ContentLength(UiAxis axis) override;
    void Arrange(UiAxis axis) override;

private:
    int Columns() const;
};

}  // namespace engine
