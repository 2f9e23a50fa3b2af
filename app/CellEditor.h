// The results grid's cell editor: the toolkit's text editor, except that
// while it is hidden it waits in the grid itself rather than in the window
// that draws the cells.
//
// The grid keeps an editor, once made, as a hidden child of its cell window,
// and scrolling that window moves each of its children, hidden ones too; GTK
// answers every move of a hidden widget with a critical warning on standard
// error (Ctrl+End after an edit, a click that scrolls while editing). The
// grid's own window never scrolls, and the grid moves the editor back into
// its cell window each time it shows it. The toolkit would show a window so
// moved only when next idle, and a scroll before then (the wheel turned as
// the editor opens) would move it hidden; so it is shown at once.
#pragma once

#include <wx/grid.h>

class CellEditor : public wxGridCellTextEditor {
public:
    explicit CellEditor(wxGrid* grid) : m_grid(grid) {}

    void Show(bool show, wxGridCellAttr* attr = nullptr) override;
    wxGridCellEditor* Clone() const override { return new CellEditor(m_grid); }

private:
    wxGrid* m_grid;
};
