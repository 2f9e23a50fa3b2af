// The results grid's cell renderer: the toolkit's text renderer, except that
// an empty cell is drawn as its background alone.
//
// The toolkit measures an ellipsis for every cell at every paint, before it
// looks at the text, an empty one too: the ten empty rows the window opens
// with cost forty such measures at the first paint, as much as the rest of
// that paint of the grid.
#pragma once

#include <wx/grid.h>

class CellRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new CellRenderer; }
};
