/*
 * Places children in equal cells in four passes that share the child list gathered by the base
 * class. The horizontal input pass refreshes that list, so it comes first. The vertical input pass
 * turns the group's width into a row count, which means the width has to be settled by then. The
 * horizontal set pass writes only anchors and sizes. The vertical set pass places the cells on
 * both axes, since columns and rows depend on each other.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// Rounds up, so a part-filled line still counts: 7 children in 3 columns give (7 + 2) / 3 = 3
// rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    const int fixedCount = std::max(1, constraintCount);
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixedCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixedCount);
    } else {
        // A flexible grid can shrink to one column and prefers a near-square block: 7 children
        // give ceil(2.65) = 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    const float step = cellSize.x + spacing.x;
    // Each column brings a gap but the last one has none after it, so one spacing is taken off.
    // With padding 20, cells of 100 and spacing 10, three columns need 20 + 330 - 10 = 340. The -1
    // states no flexible size.
    SetLayoutInputForAxis(pad + step * static_cast<float>(minColumns) - spacing.x,
                          pad + step * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    const int fixedCount = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixedCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixedCount;
    } else {
        const float width = rectTransform().rect().width;
        const float step = cellSize.x + spacing.x;
        const int columns =
            step <= 0.0f ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (width - static_cast<float>(padding.horizontal()) +
                                            spacing.x + 0.001f) /
                                           step)));
        minRows = CeilDiv(count, columns);
    }
    const float height = static_cast<float>(padding.vertical()) +
                         (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first: every cell gets the cell size; positions follow with the heights.
        for (RectTransform* child : children) {
            // With both anchors on the top-left corner, sizeDelta is the size itself and no longer
            // depends on the parent's size.
            RectLayout layout = child->layout();
            layout.anchorMin = {0.0f, 1.0f};
            layout.anchorMax = {0.0f, 1.0f};
            layout.sizeDelta = cellSize;
            child->SetLayout(layout);
        }
        return;
    }
    const Vector2 size = rectTransform().rect().size();
    const int fixedCount = std::max(1, constraintCount);
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = fixedCount;
        // The free count stays at 1 until the children overflow a single line.
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = fixedCount;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        const auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0.0f) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        // Adding one gap to the space makes up for the last cell having none, and 0.001 keeps an
        // exact fit from being lost to rounding: 320 of room with cells of 100 and gaps of 10
        // gives 330.001 / 110, so 3 cells.
        cellCountX = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // The Corner values work as two bits, the low one for right and the high one for lower:
    // LowerLeft is 2, so cornerX is 0 and cornerY is 1. Reordering the enum would break this.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only the occupied cells count for alignment: 2 children in room for 5 columns form a
        // block 2 wide. The inner max keeps the clamp bounds in order when there are no children.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    const Vector2 required{
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors inside the occupied block, not the whole grid: with 3 columns in use, x = 0
        // becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[i], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
