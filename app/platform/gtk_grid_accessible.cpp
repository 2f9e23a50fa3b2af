// The results grid as screen readers see it on GTK: a table whose children
// are the column headers and the cells, row by row.
//
// wxGrid draws its cells itself into one plain GTK widget, so GTK's own
// accessible object for that widget knows of no cells at all. This file
// gives the widget a table object of its own, which reads the grid each time
// it is asked, and tells screen readers when the grid's cursor moves to
// another cell. Cell objects are made as screen readers ask for them and are
// dropped when a search replaces the rows.
#include <wx/defs.h>  // defines __WXGTK3__, tested below

#ifndef __WXGTK3__
#error "platform/gtk_grid_accessible.cpp is for wxWidgets built on GTK 3"
#endif

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/grid.h>

#include <map>
#include <utility>

#include "NativeControls.h"

namespace {

const int HEADER_ROW = -1;  // the row of column labels, above row 0

// ---------------------------------------------------------------------------
// The table

struct GridTable {
    GtkWidgetAccessible parent;
    wxGrid* grid;                                      // null once the grid's window is gone
    std::map<std::pair<int, int>, AtkObject*>* cells;  // (row, column), one reference each
    std::pair<int, int> told_cursor;                   // the cell last told as focused
    gchar* description;                                // the last column description answered
};

struct GridTableClass {
    GtkWidgetAccessibleClass parent_class;
};

// ---------------------------------------------------------------------------
// A cell or a column header

struct GridCell {
    AtkObject parent;
    int row;  // HEADER_ROW for a column header
    int col;
    gchar* text;  // the last name answered
};

struct GridCellClass {
    AtkObjectClass parent_class;
};

void grid_table_table_init(AtkTableIface* iface);
void grid_cell_component_init(AtkComponentIface* iface);

G_DEFINE_TYPE_WITH_CODE(GridTable, grid_table, GTK_TYPE_WIDGET_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, grid_table_table_init))
G_DEFINE_TYPE_WITH_CODE(GridCell, grid_cell, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, grid_cell_component_init))

GridTable* TableOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, grid_table_get_type(), GridTable);
}

GridCell* CellOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, grid_cell_get_type(), GridCell);
}

int Columns(GridTable* table) {
    return table->grid != nullptr ? table->grid->GetNumberCols() : 0;
}

int Rows(GridTable* table) {
    return table->grid != nullptr ? table->grid->GetNumberRows() : 0;
}

bool IsCell(GridTable* table, int row, int col) {
    return row >= HEADER_ROW && row < Rows(table) && col >= 0 && col < Columns(table);
}

int IndexOf(GridTable* table, int row, int col) {
    return (row + 1) * Columns(table) + col;
}

// The cell's object, made on first use; the table keeps the reference.
AtkObject* Cell(GridTable* table, int row, int col) {
    auto found = table->cells->find({row, col});
    if (found != table->cells->end()) {
        return found->second;
    }
    auto* object = ATK_OBJECT(g_object_new(grid_cell_get_type(), nullptr));
    GridCell* cell = CellOf(object);
    cell->row = row;
    cell->col = col;
    atk_object_set_role(object, row == HEADER_ROW ? ATK_ROLE_COLUMN_HEADER : ATK_ROLE_TABLE_CELL);
    atk_object_set_parent(object, ATK_OBJECT(table));
    table->cells->emplace(std::make_pair(row, col), object);
    return object;
}

// Drops every cell object; a screen reader that still holds one finds it defunct.
void DropCells(GridTable* table) {
    for (auto& [where, object] : *table->cells) {
        atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
        g_object_unref(object);
    }
    table->cells->clear();
}

GridTable* TableOfCell(GridCell* cell) {
    return TableOf(atk_object_get_parent(ATK_OBJECT(cell)));
}

wxString CellText(GridTable* table, int row, int col) {
    if (!IsCell(table, row, col)) {
        return wxString();
    }
    return row == HEADER_ROW ? table->grid->GetColLabelValue(col)
                             : table->grid->GetCellValue(row, col);
}

bool GridHasFocus(GridTable* table) {
    return table->grid != nullptr && table->grid->GetGridWindow()->HasFocus();
}

// Tells screen readers which cell has the keyboard when the grid's cursor
// has moved to another one.
void TellCursor(GridTable* table) {
    if (!GridHasFocus(table)) {
        return;
    }
    const std::pair<int, int> cursor(table->grid->GetGridCursorRow(),
                                     table->grid->GetGridCursorCol());
    if (cursor == table->told_cursor || !IsCell(table, cursor.first, cursor.second) ||
        cursor.first == HEADER_ROW) {
        return;
    }
    table->told_cursor = cursor;
    AtkObject* cell = Cell(table, cursor.first, cursor.second);
    g_signal_emit_by_name(table, "active-descendant-changed", cell);
    atk_object_notify_state_change(cell, ATK_STATE_FOCUSED, TRUE);
}

// ---------------------------------------------------------------------------
// The table's AtkObject and AtkTable

void grid_table_init(GridTable* table) {
    table->grid = nullptr;
    table->cells = new std::map<std::pair<int, int>, AtkObject*>();
    table->told_cursor = {HEADER_ROW - 1, 0};
    table->description = nullptr;
}

void GridTableFinalize(GObject* object) {
    GridTable* table = TableOf(object);
    delete table->cells;  // empty: each cell holds a reference to its table
    g_free(table->description);
    G_OBJECT_CLASS(grid_table_parent_class)->finalize(object);
}

gint GridTableChildren(AtkObject* object) {
    GridTable* table = TableOf(object);
    return (Rows(table) + 1) * Columns(table);
}

AtkObject* GridTableChild(AtkObject* object, gint index) {
    GridTable* table = TableOf(object);
    const int columns = Columns(table);
    if (index < 0 || columns == 0 || index >= GridTableChildren(object)) {
        return nullptr;
    }
    return ATK_OBJECT(g_object_ref(Cell(table, index / columns - 1, index % columns)));
}

AtkStateSet* GridTableStates(AtkObject* object) {
    AtkStateSet* states = ATK_OBJECT_CLASS(grid_table_parent_class)->ref_state_set(object);
    atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
    return states;
}

void grid_table_class_init(GridTableClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = GridTableFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = GridTableChildren;
    atk->ref_child = GridTableChild;
    atk->ref_state_set = GridTableStates;
}

AtkObject* TableRefAt(AtkTable* atk_table, gint row, gint col) {
    GridTable* table = TableOf(atk_table);
    return IsCell(table, row, col) && row != HEADER_ROW
               ? ATK_OBJECT(g_object_ref(Cell(table, row, col)))
               : nullptr;
}

gint TableIndexAt(AtkTable* atk_table, gint row, gint col) {
    GridTable* table = TableOf(atk_table);
    return IsCell(table, row, col) ? IndexOf(table, row, col) : -1;
}

gint TableColumnAtIndex(AtkTable* atk_table, gint index) {
    const int columns = Columns(TableOf(atk_table));
    return columns > 0 && index >= 0 ? index % columns : -1;
}

gint TableRowAtIndex(AtkTable* atk_table, gint index) {
    const int columns = Columns(TableOf(atk_table));
    return columns > 0 && index >= 0 ? index / columns - 1 : -1;
}

gint TableColumns(AtkTable* atk_table) {
    return Columns(TableOf(atk_table));
}

gint TableRows(AtkTable* atk_table) {
    return Rows(TableOf(atk_table));
}

AtkObject* TableColumnHeader(AtkTable* atk_table, gint col) {
    GridTable* table = TableOf(atk_table);
    return IsCell(table, HEADER_ROW, col) ? Cell(table, HEADER_ROW, col) : nullptr;
}

const gchar* TableColumnDescription(AtkTable* atk_table, gint col) {
    GridTable* table = TableOf(atk_table);
    g_free(table->description);
    table->description = g_strdup(CellText(table, HEADER_ROW, col).utf8_str());
    return table->description;
}

gboolean TableRowSelected(AtkTable* atk_table, gint row) {
    GridTable* table = TableOf(atk_table);
    return IsCell(table, row, 0) && row != HEADER_ROW && table->grid->IsInSelection(row, 0);
}

gboolean TableCellSelected(AtkTable* atk_table, gint row, gint col) {
    GridTable* table = TableOf(atk_table);
    return IsCell(table, row, col) && row != HEADER_ROW && table->grid->IsInSelection(row, col);
}

void grid_table_table_init(AtkTableIface* iface) {
    iface->ref_at = TableRefAt;
    iface->get_index_at = TableIndexAt;
    iface->get_column_at_index = TableColumnAtIndex;
    iface->get_row_at_index = TableRowAtIndex;
    iface->get_n_columns = TableColumns;
    iface->get_n_rows = TableRows;
    iface->get_column_header = TableColumnHeader;
    iface->get_column_description = TableColumnDescription;
    iface->is_row_selected = TableRowSelected;
    iface->is_selected = TableCellSelected;
}

// ---------------------------------------------------------------------------
// A cell's AtkObject and AtkComponent

void grid_cell_init(GridCell* cell) {
    cell->row = 0;
    cell->col = 0;
    cell->text = nullptr;
}

void GridCellFinalize(GObject* object) {
    g_free(CellOf(object)->text);
    G_OBJECT_CLASS(grid_cell_parent_class)->finalize(object);
}

const gchar* GridCellName(AtkObject* object) {
    GridCell* cell = CellOf(object);
    g_free(cell->text);
    cell->text = g_strdup(CellText(TableOfCell(cell), cell->row, cell->col).utf8_str());
    return cell->text;
}

gint GridCellIndex(AtkObject* object) {
    GridCell* cell = CellOf(object);
    return IndexOf(TableOfCell(cell), cell->row, cell->col);
}

AtkStateSet* GridCellStates(AtkObject* object) {
    AtkStateSet* states = ATK_OBJECT_CLASS(grid_cell_parent_class)->ref_state_set(object);
    GridCell* cell = CellOf(object);
    GridTable* table = TableOfCell(cell);
    if (!IsCell(table, cell->row, cell->col)) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    wxGrid* grid = table->grid;
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE}) {
        atk_state_set_add_state(states, state);
    }
    const bool shown = cell->row == HEADER_ROW ? grid->IsShownOnScreen()
                                               : grid->IsVisible(cell->row, cell->col, false);
    if (shown) {
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    if (cell->row != HEADER_ROW) {
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
        if (grid->IsInSelection(cell->row, cell->col)) {
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
        }
        if (GridHasFocus(table) && grid->GetGridCursorRow() == cell->row &&
            grid->GetGridCursorCol() == cell->col) {
            atk_state_set_add_state(states, ATK_STATE_FOCUSED);
        }
    }
    return states;
}

void grid_cell_class_init(GridCellClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = GridCellFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = GridCellName;
    atk->get_index_in_parent = GridCellIndex;
    atk->ref_state_set = GridCellStates;
}

// Where the cell is drawn, on the screen or in its top-level window.
void GridCellExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                     AtkCoordType coordinates) {
    GridCell* cell = CellOf(component);
    GridTable* table = TableOfCell(cell);
    *x = *y = *width = *height = 0;
    if (!IsCell(table, cell->row, cell->col)) {
        return;
    }
    wxGrid* grid = table->grid;
    wxRect rect;
    wxWindow* drawn_in = nullptr;
    if (cell->row == HEADER_ROW) {
        int left = 0;
        for (int col = 0; col < cell->col; ++col) {
            left += grid->GetColSize(col);
        }
        rect = wxRect(left, 0, grid->GetColSize(cell->col), grid->GetColLabelSize());
        rect.x = grid->CalcScrolledPosition(wxPoint(rect.x, 0)).x;
        drawn_in = grid->GetGridColLabelWindow();
    } else {
        rect = grid->CellToRect(cell->row, cell->col);
        rect.SetPosition(grid->CalcScrolledPosition(rect.GetPosition()));
        drawn_in = grid->GetGridWindow();
    }
    wxPoint at = drawn_in->ClientToScreen(rect.GetPosition());
    if (coordinates == ATK_XY_WINDOW) {
        at -= wxGetTopLevelParent(grid)->GetScreenPosition();
    }
    *x = at.x;
    *y = at.y;
    *width = rect.width;
    *height = rect.height;
}

void grid_cell_component_init(AtkComponentIface* iface) {
    iface->get_extents = GridCellExtents;
}

// ---------------------------------------------------------------------------
// Giving the grid's cell window the table as its accessible object

const char* const TABLE_KEY = "ruvalis-grid-table";

using AccessibleGetter = AtkObject* (*)(GtkWidget*);

// The toolkit's own getter of each widget class whose get_accessible has
// been replaced.
std::map<GtkWidgetClass*, AccessibleGetter>& ToolkitGetters() {
    static std::map<GtkWidgetClass*, AccessibleGetter> getters;
    return getters;
}

// The class's getter, except for a widget that has been given a table: the
// table is that widget's accessible object. Every other widget of the class
// keeps the toolkit's.
AtkObject* TableOrToolkitAccessible(GtkWidget* widget) {
    if (auto* table = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), TABLE_KEY))) {
        return table;
    }
    return ToolkitGetters().at(GTK_WIDGET_GET_CLASS(widget))(widget);
}

void ForgetGrid(GtkWidget* widget, gpointer data) {
    GridTable* table = TableOf(data);
    table->grid = nullptr;
    DropCells(table);
    gtk_accessible_set_widget(GTK_ACCESSIBLE(table), nullptr);
    g_object_set_data(G_OBJECT(widget), TABLE_KEY, nullptr);  // drops the widget's reference
}

// Every event the cell window has handled may have moved the cursor.
void AfterGridEvent(GtkWidget*, GdkEvent* event, gpointer data) {
    GridTable* table = TableOf(data);
    if (event->type == GDK_FOCUS_CHANGE) {
        table->told_cursor = {HEADER_ROW - 1, 0};  // a cell is announced on entering the grid
    }
    TellCursor(table);
}

GridTable* TableOfGrid(wxGrid* grid) {
    GtkWidget* cells = grid->GetGridWindow()->GetHandle();
    gpointer table = g_object_get_data(G_OBJECT(cells), TABLE_KEY);
    return table != nullptr ? TableOf(table) : nullptr;
}

}  // namespace

void ExposeGridToScreenReaders(wxGrid* grid, const wxString& name) {
    GtkWidget* cells = grid->GetGridWindow()->GetHandle();
    GtkWidgetClass* klass = GTK_WIDGET_GET_CLASS(cells);
    if (klass->get_accessible != TableOrToolkitAccessible) {
        ToolkitGetters()[klass] = klass->get_accessible;
        klass->get_accessible = TableOrToolkitAccessible;
    }
    auto* object = ATK_OBJECT(g_object_new(grid_table_get_type(), "widget", cells, nullptr));
    TableOf(object)->grid = grid;
    atk_object_initialize(object, cells);
    atk_object_set_role(object, ATK_ROLE_TABLE);
    atk_object_set_name(object, name.utf8_str());
    g_object_set_data_full(G_OBJECT(cells), TABLE_KEY, object, g_object_unref);
    g_signal_connect(cells, "destroy", G_CALLBACK(ForgetGrid), object);
    g_signal_connect(cells, "event-after", G_CALLBACK(AfterGridEvent), object);
}

void GridContentChanged(wxGrid* grid) {
    GridTable* table = TableOfGrid(grid);
    if (table == nullptr) {
        return;
    }
    DropCells(table);
    g_signal_emit_by_name(table, "model-changed");
    table->told_cursor = {HEADER_ROW - 1, 0};
    TellCursor(table);
}
