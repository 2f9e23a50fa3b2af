#include "CellEditor.h"

void CellEditor::Show(bool show, wxGridCellAttr* attr) {
    wxGridCellTextEditor::Show(show, attr);
    if (!show && GetWindow()->GetParent() != m_grid) {
        GetWindow()->Reparent(m_grid);
    }
}
