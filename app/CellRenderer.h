// The results grid's cell renderer: the toolkit's text renderer, except that
// an empty cell is drawn as its background alone.
//
// Before it draws a text, the toolkit measures an ellipsis and the text, to
// shorten a text too long for its cell, and it does so for an empty text too:
// the ten empty rows the window opens with cost forty such measures at each
// paint, as much as the rest of the first paint of the grid.
#pragma once

#include <wx/grid.h>

class CellRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new CellRenderer; }
};
