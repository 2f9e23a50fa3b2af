/*
 * Shows the editor at once, and on hiding moves it back into the grid itself.
 */
#include "app/CellEditor.h"

#include "app/NativeControls.h"

void CellEditor::Show(bool show, wxGridCellAttr* attr) {
    wxGridCellTextEditor::Show(show, attr);
    if (show) {
        ShowMovedWindowNow(GetWindow());
    } else if (GetWindow()->GetParent() != m_grid) {
        GetWindow()->Reparent(m_grid);
    }
}
