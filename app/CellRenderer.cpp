/*
 * Empty cells get only the base renderer's background, skipping the text renderer and its ellipsis
 * measure; all others use the text renderer.
 */
#include "app/CellRenderer.h"

void CellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                        int col, bool isSelected) {
    if (grid.GetTable()->IsEmptyCell(row, col)) {
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
}
