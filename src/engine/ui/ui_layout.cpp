/*
 * Measures and places an object's active children one axis at a time. ContentLength adds up what
 * they need, and Arrange gives each a start and a length through UiRect::Place. Both gather the
 * children afresh with Items(), which refills one vector per layout. Widths must be settled first,
 * since a grid's row count depends on its width.
 */
#include "engine/ui/ui_layout.h"

#include "engine/scene/type.h"

namespace engine {

void UiLayout::Describe(Type<UiLayout>& type) {
    type.Field("padding", &UiLayout::padding);
    type.Field("align", &UiLayout::align);
}

const std::vector<UiRect*>& UiLayout::Items() {
    items.clear();
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive()) continue;
        if (UiRect& rect = UiRect::Of(*child); !rect.ignoreLayout) items.push_back(&rect);
    }
    return items;
}

void UiLine::Describe(Type<UiLine>& type) {
    type.Extends<UiLayout>();
    type.Field("spacing", &UiLine::spacing);
}

float UiLine::ContentLength(UiAxis axis) {
    float length = 0;
    float gap = 0;
    for (const UiRect* item : Items()) {
        const float own = item->NaturalLength(axis);
        // The gap is still zero for the first item, so spacing falls only between items: lengths
        // 50 and 30 with spacing 10 make 90. Across the line the longest item decides.
        length = axis == along ? length + gap + own : std::max(length, own);
        gap = spacing;
    }
    return length + Total(padding)[axis];
}

void UiLine::Arrange(UiAxis axis) {
    if (axis == along) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void UiLine::ArrangeAlong() {
    // Negative when the children need more than there is. Both lengths include the padding, so it
    // cancels out.
    const float spare = Rect().Size()[along] - ContentLength(along);
    const auto& line = Items();
    const auto stretching = std::ranges::count_if(line, [&](const UiRect* item) { return item->Stretches(along); });
    const float share = stretching > 0 ? spare / static_cast<float>(stretching) : 0;
    const float slack = stretching > 0 ? 0 : spare;
    const float fraction = Fractions(align)[along];

    const UiBox room = Room();
    // Align fractions count from the bottom but a column runs from the top, hence the 1 -
    // fraction: aligned to the top, it starts at 0.
    float passed = slack * (along == horizontal ? fraction : 1 - fraction);
    for (UiRect* item : line) {
        // With 300 units for content of 240, two stretching items gain 30 each; for content of 360
        // they lose 30 each, though none shrinks below zero.
        const float length = std::max(item->NaturalLength(along) + (item->Stretches(along) ? share : 0), 0.f);
        item->Place(along, along == horizontal ? room.min.x + passed : room.max.y - passed - length, length);
        passed += length + spacing;
    }
}

void UiLine::ArrangeAcross(UiAxis across) {
    const UiBox room = Room();
    const float breadth = room.Size()[across];
    for (UiRect* item : Items()) {
        const float length = item->Stretches(across) ? breadth : item->NaturalLength(across);
        item->Place(across, room.min[across] + (breadth - length) * Fractions(align)[across], length);
    }
}

void UiRow::Describe(Type<UiRow>& type) {
    type.Extends<UiLine>();
}

void UiColumn::Describe(Type<UiColumn>& type) {
    type.Extends<UiLine>();
}

void UiGrid::Describe(Type<UiGrid>& type) {
    type.Extends<UiLayout>();
    type.Field("cellSize", &UiGrid::cellSize);
    type.Field("spacing", &UiGrid::spacing);
    type.Field("columns", &UiGrid::columns);
}

int UiGrid::Columns() const {
    if (columns > 0) return columns;
    // Keeps a grid that fits its cells exactly from losing a column to rounding.
    constexpr float tolerance = 0.01f;
    // At least 1, so that zero or negative cell sizes cannot upset the division.
    const float pitch = std::max(cellSize.x + spacing.x, 1.f);
    // The last column needs no spacing after it, so one is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110, or 3 columns.
    return std::max(static_cast<int>((Room().Size().x + spacing.x + tolerance) / pitch), 1);
}

float UiGrid::ContentLength(UiAxis axis) {
    const int count = static_cast<int>(Items().size());
    const int perRow = Columns();
    // The row count rounds up: 7 items at 3 per row take 3 rows.
    const int cells = axis == horizontal ? std::min(count, perRow) : (count + perRow - 1) / perRow;
    const float length = static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
    // Without children the length would be minus one spacing, hence the floor at zero.
    return std::max(length, 0.f) + Total(padding)[axis];
}

void UiGrid::Arrange(UiAxis axis) {
    const float used = ContentLength(axis) - Total(padding)[axis];
    const float start = Room().min[axis] + (Room().Size()[axis] - used) * Fractions(align)[axis];
    const int perRow = Columns();
    int index = 0;
    for (UiRect* item : Items()) {
        const int cell = axis == horizontal ? index % perRow : index / perRow;
        const float passed = static_cast<float>(cell) * (cellSize + spacing)[axis];
        // Place wants the bottom edge, while rows count from the top. Two rows of 100 with spacing
        // 10 use 210, so row 0 starts at 110 and row 1 at 0.
        item->Place(axis, start + (axis == horizontal ? passed : used - passed - cellSize.y), cellSize[axis]);
        ++index;
    }
}

}  // namespace engine
