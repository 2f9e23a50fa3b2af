// The results grid as screen readers see it on GTK: a table whose children
// are the column headers and the cells, row by row.
//
// wxGrid draws its cells itself into one plain GTK widget, so GTK's own
// accessible object for that widget knows of no cells at all. This file
// gives the widget a table object of its own, which reads the grid each time
// it is asked, and tells screen readers when the grid's cursor moves to
// another cell. Cell objects are made as screen readers ask for them and are
// dropped when a search replaces the rows.
//
// Everything here runs inside the toolkit's C callbacks, which cannot pass a
// C++ exception on: each callback that calls into wx or allocates catches
// whatever it throws and gives the answer for "no such cell".
#include <wx/defs.h>  // defines __WXGTK3__, tested below

#ifndef __WXGTK3__
#error "platform/gtk_grid_accessible.cpp is for wxWidgets built on GTK 3"
#endif

#include <atk/atk.h>
#include <glib-object.h>
#include <glib.h>
#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/grid.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/NativeControls.h"

namespace {

const int HEADER_ROW = -1;  // the row of column labels, above row 0

// ---------------------------------------------------------------------------
// The table

struct GridTable {
    GtkWidgetAccessible parent;
    wxGrid* grid;  // null once the grid is being destroyed
    int results;   // the rows a search filled; the grid shows empty ones below them
    std::map<std::pair<int, int>, AtkObject*>* cells;  // (row, column), one reference each
    std::vector<AtkObject*>* dropped;  // the last search's cells, defunct; one reference each
    std::pair<int, int> told_cursor;   // the cell last told as focused
    bool entry_told;                   // screen readers know that the table has the keyboard
    guint entry_source;                // the keyboard's coming in, to be told when idle; or 0
    gchar* description;                // the last column description answered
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
    bool defunct;  // its row was replaced by a search, or the grid is gone
    gchar* text;   // the last name answered
};

struct GridCellClass {
    AtkObjectClass parent_class;
};

void grid_table_table_init(AtkTableIface* iface);
void grid_cell_component_init(AtkComponentIface* iface);
void grid_cell_table_cell_init(AtkTableCellIface* iface);

G_DEFINE_TYPE_WITH_CODE(GridTable, grid_table, GTK_TYPE_WIDGET_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, grid_table_table_init))
G_DEFINE_TYPE_WITH_CODE(GridCell, grid_cell, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, grid_cell_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE_CELL, grid_cell_table_cell_init))

// Runs a callback's work, answering `otherwise` if it throws.
template <typename Answer, typename Work>
Answer Guarded(Answer otherwise, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return otherwise;
    }
}

GridTable* TableOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, grid_table_get_type(), GridTable);
}

GridCell* CellOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, grid_cell_get_type(), GridCell);
}

int Columns(GridTable* table) {
    return table->grid != nullptr ? table->grid->GetNumberCols() : 0;
}

// The rows a search listed: the empty rows that fill the grid's height
// below them are no part of the table a screen reader reads.
int Rows(GridTable* table) {
    return table->grid != nullptr ? std::min(table->results, table->grid->GetNumberRows()) : 0;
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
    cell->defunct = false;
    atk_object_set_role(object, row == HEADER_ROW ? ATK_ROLE_COLUMN_HEADER : ATK_ROLE_TABLE_CELL);
    atk_object_set_parent(object, ATK_OBJECT(table));
    table->cells->emplace(std::make_pair(row, col), object);
    return object;
}

// How screen readers hear that the keyboard came into the table.
//
// Those that came with ATK before 2.50 (Orca 43, beside ATK 2.46) follow
// ATK's focus tracker and cut short what they are saying at each focus
// change: they are told of the cursor's cell alone, which they read within
// its table, under the key below. Told of the table after the cell, Orca
// would read the table a second time and the whole row again at the next
// move.
//
// Those that come with ATK 2.50 and later (Orca 47 and later) no longer
// follow the tracker, and read a focused cell without its table: the
// toolkit tells them that the table has the keyboard, as it does of any
// control, and then the table tells them of the cursor's cell as its active
// descendant, which they say after the table without cutting it short.
#if ATK_CHECK_VERSION(2, 50, 0)
constexpr bool TELL_TABLE_BEFORE_CELL = true;
#else
constexpr bool TELL_TABLE_BEFORE_CELL = false;
#endif

// When the cell window takes the keyboard, the toolkit tells screen readers
// that its accessible object has it, unless that object names another to
// tell of instead under this key, as GTK's own tables do for their cells.
const char* const TOOLKIT_FOCUS_KEY = "gail-focus-object";

void SetToolkitFocus(GridTable* table, AtkObject* cell) {
    g_object_set_qdata(G_OBJECT(table), g_quark_from_static_string(TOOLKIT_FOCUS_KEY), cell);
}

// Lets go of the cells dropped by the search before.
void ReleaseDropped(GridTable* table) {
    for (AtkObject* object : *table->dropped) {
        g_object_unref(object);
    }
    table->dropped->clear();
}

// Drops every cell object. The accessibility bridge holds none of them, and
// takes an object off the bus as it is told the object is defunct: a screen
// reader holding the cell could then read nothing of it, not even that it is
// gone. So each is kept until the next search, saying it is defunct when
// asked, and empty, never reading the rows that replaced its own.
void DropCells(GridTable* table) {
    SetToolkitFocus(table, nullptr);
    ReleaseDropped(table);
    for (auto& [where, object] : *table->cells) {
        CellOf(object)->defunct = true;
        table->dropped->push_back(object);
    }
    table->cells->clear();
}

GridTable* TableOfCell(GridCell* cell) {
    return TableOf(atk_object_get_parent(ATK_OBJECT(cell)));
}

// A cell that still stands for a cell of the table.
bool IsLive(GridCell* cell) {
    return !cell->defunct && IsCell(TableOfCell(cell), cell->row, cell->col);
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

// The object of the cell the grid's cursor is on; null if it is on none.
AtkObject* CursorCell(GridTable* table) {
    const int row = table->grid->GetGridCursorRow();
    const int col = table->grid->GetGridCursorCol();
    return IsCell(table, row, col) && row != HEADER_ROW ? Cell(table, row, col) : nullptr;
}

// Tells screen readers which cell has the keyboard when the grid's cursor
// has moved to another one.
void TellCursor(GridTable* table) {
    if (!GridHasFocus(table) || Rows(table) == 0 || !table->entry_told) {
        return;
    }
    const std::pair<int, int> cursor(table->grid->GetGridCursorRow(),
                                     table->grid->GetGridCursorCol());
    AtkObject* cell = cursor != table->told_cursor ? CursorCell(table) : nullptr;
    if (cell == nullptr) {
        return;
    }
    table->told_cursor = cursor;
    if (!TELL_TABLE_BEFORE_CELL) {
        SetToolkitFocus(table, cell);
    }
    g_signal_emit_by_name(table, "active-descendant-changed", cell);
    atk_object_notify_state_change(cell, ATK_STATE_FOCUSED, TRUE);
}

void TellCursorGuarded(GridTable* table) noexcept {
    Guarded(0, [&]() {
        TellCursor(table);
        return 0;
    });
}

// Tells screen readers that the table has the keyboard, then which cell;
// the cell alone when the keyboard comes back from the cell editor (see
// LetKeyboardGo).
gboolean TellEntry(gpointer data) {
    GridTable* table = TableOf(data);
    table->entry_source = 0;
    const bool from_editor = table->entry_told;
    table->entry_told = true;
    table->told_cursor = {HEADER_ROW - 1, 0};
    SetToolkitFocus(table, nullptr);
    if (Guarded(false, [&]() { return GridHasFocus(table) && Rows(table) > 0; })) {
        if (!from_editor) {
            atk_object_notify_state_change(ATK_OBJECT(table), ATK_STATE_FOCUSED, TRUE);
        }
        TellCursorGuarded(table);
    }
    return G_SOURCE_REMOVE;
}

// The toolkit tells screen readers that the table has the keyboard as the
// keyboard's coming in is handled, and again from its focus tracker when
// next idle, and they keep only the last of that news: had it come after
// the cell's, they would pass the table by. So the table and its cell are
// told together after all of it, the table last just before the cell.
void TellEntryWhenIdle(GridTable* table) {
    if (table->entry_source == 0) {
        table->entry_source =
            g_idle_add_full(G_PRIORITY_LOW, TellEntry, g_object_ref(table), g_object_unref);
    }
}

void CancelEntry(GridTable* table) {
    if (table->entry_source != 0) {
        g_source_remove(table->entry_source);
        table->entry_source = 0;
    }
}

// The keyboard has left the cell window. The cell editor takes it and gives
// it back: screen readers are then to hear of the cell again as it comes
// back, which they read within the table, not of the table, which they
// would read again as if the keyboard came into it from elsewhere.
void LetKeyboardGo(GridTable* table) {
    CancelEntry(table);
    AtkObject* editing = Guarded<AtkObject*>(nullptr, [&]() -> AtkObject* {
        return table->grid != nullptr && table->grid->IsCellEditControlShown() ? CursorCell(table)
                                                                               : nullptr;
    });
    table->entry_told = editing != nullptr;
    if (TELL_TABLE_BEFORE_CELL) {
        SetToolkitFocus(table, editing);
    }
}

// The keyboard has gone to another control of the window, from the cell
// window or from the cell editor: it will come into the table from
// elsewhere. (The window has none for a moment as the editor closes.)
void AfterWindowFocus(GtkWindow*, GtkWidget* focus, gpointer data) {
    GridTable* table = TableOf(data);
    GtkWidget* cells = gtk_accessible_get_widget(GTK_ACCESSIBLE(table));
    if (focus == nullptr || cells == nullptr || focus == cells ||
        gtk_widget_is_ancestor(focus, cells)) {
        return;
    }
    CancelEntry(table);
    table->entry_told = false;
    if (TELL_TABLE_BEFORE_CELL) {
        SetToolkitFocus(table, nullptr);
    }
}

// ---------------------------------------------------------------------------
// The table's AtkObject and AtkTable

void grid_table_init(GridTable* table) {
    table->grid = nullptr;
    table->results = 0;
    table->cells = new std::map<std::pair<int, int>, AtkObject*>();
    table->dropped = new std::vector<AtkObject*>();
    table->told_cursor = {HEADER_ROW - 1, 0};
    table->entry_told = false;
    table->entry_source = 0;
    table->description = nullptr;
}

void GridTableFinalize(GObject* object) {
    GridTable* table = TableOf(object);
    delete table->cells;  // empty: each cell holds a reference to its table
    delete table->dropped;
    g_free(table->description);
    G_OBJECT_CLASS(grid_table_parent_class)->finalize(object);
}

gint GridTableChildren(AtkObject* object) {
    GridTable* table = TableOf(object);
    return (Rows(table) + 1) * Columns(table);
}

AtkObject* GridTableChild(AtkObject* object, gint index) {
    return Guarded<AtkObject*>(nullptr, [&]() -> AtkObject* {
        GridTable* table = TableOf(object);
        const int columns = Columns(table);
        if (index < 0 || columns == 0 || index >= GridTableChildren(object)) {
            return nullptr;
        }
        return ATK_OBJECT(g_object_ref(Cell(table, index / columns - 1, index % columns)));
    });
}

AtkStateSet* GridTableStates(AtkObject* object) {
    AtkStateSet* states = ATK_OBJECT_CLASS(grid_table_parent_class)->ref_state_set(object);
    atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
    // The toolkit's own state says so only once its focus tracker has caught
    // up, when next idle: a screen reader asking sooner, as it hears that the
    // table has the keyboard, would pass the table by.
    if (TELL_TABLE_BEFORE_CELL && Guarded(false, [&]() { return GridHasFocus(TableOf(object)); })) {
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
    return states;
}

// When the cell window takes the keyboard, screen readers are told of the
// cursor's cell alone (unless TELL_TABLE_BEFORE_CELL: see AfterGridEvent). A
// table with no rows has the keyboard itself.
void GridTableNotifyWidget(GObject* widget, GParamSpec* property) {
    GridTable* table = TableOf(gtk_widget_get_accessible(GTK_WIDGET(widget)));
    const bool entered =
        g_strcmp0(property->name, "has-focus") == 0 && gtk_widget_has_focus(GTK_WIDGET(widget));
    if (!TELL_TABLE_BEFORE_CELL && entered) {
        table->entry_told = true;
        table->told_cursor = {HEADER_ROW - 1, 0};
        if (Guarded(false, [&]() { return Rows(table) > 0; })) {
            TellCursorGuarded(table);
            return;
        }
    }
    GTK_WIDGET_ACCESSIBLE_CLASS(grid_table_parent_class)->notify_gtk(widget, property);
}

void grid_table_class_init(GridTableClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = GridTableFinalize;
    GTK_WIDGET_ACCESSIBLE_CLASS(klass)->notify_gtk = GridTableNotifyWidget;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = GridTableChildren;
    atk->ref_child = GridTableChild;
    atk->ref_state_set = GridTableStates;
}

AtkObject* TableRefAt(AtkTable* atk_table, gint row, gint col) {
    return Guarded<AtkObject*>(nullptr, [&]() -> AtkObject* {
        GridTable* table = TableOf(atk_table);
        return IsCell(table, row, col) && row != HEADER_ROW
                   ? ATK_OBJECT(g_object_ref(Cell(table, row, col)))
                   : nullptr;
    });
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

// Every cell spans one row and one column.
gint TableCellExtent(AtkTable* atk_table, gint row, gint col) {
    return IsCell(TableOf(atk_table), row, col) && row != HEADER_ROW ? 1 : 0;
}

AtkObject* TableColumnHeader(AtkTable* atk_table, gint col) {
    return Guarded<AtkObject*>(nullptr, [&]() -> AtkObject* {
        GridTable* table = TableOf(atk_table);
        return IsCell(table, HEADER_ROW, col) ? Cell(table, HEADER_ROW, col) : nullptr;
    });
}

const gchar* TableColumnDescription(AtkTable* atk_table, gint col) {
    return Guarded<const gchar*>("", [&]() {
        GridTable* table = TableOf(atk_table);
        g_free(table->description);
        table->description = nullptr;
        table->description = g_strdup(CellText(table, HEADER_ROW, col).utf8_str());
        return table->description;
    });
}

void grid_table_table_init(AtkTableIface* iface) {
    iface->ref_at = TableRefAt;
    iface->get_index_at = TableIndexAt;
    iface->get_column_at_index = TableColumnAtIndex;
    iface->get_row_at_index = TableRowAtIndex;
    iface->get_n_columns = TableColumns;
    iface->get_n_rows = TableRows;
    iface->get_row_extent_at = TableCellExtent;
    iface->get_column_extent_at = TableCellExtent;
    iface->get_column_header = TableColumnHeader;
    iface->get_column_description = TableColumnDescription;
}

// ---------------------------------------------------------------------------
// A cell's AtkObject and AtkComponent

void grid_cell_init(GridCell* cell) {
    cell->row = 0;
    cell->col = 0;
    cell->defunct = false;
    cell->text = nullptr;
}

void GridCellFinalize(GObject* object) {
    g_free(CellOf(object)->text);
    G_OBJECT_CLASS(grid_cell_parent_class)->finalize(object);
}

const gchar* GridCellName(AtkObject* object) {
    return Guarded<const gchar*>("", [&]() {
        GridCell* cell = CellOf(object);
        g_free(cell->text);
        cell->text = nullptr;
        const wxString text =
            IsLive(cell) ? CellText(TableOfCell(cell), cell->row, cell->col) : wxString();
        cell->text = g_strdup(text.utf8_str());
        return cell->text;
    });
}

gint GridCellIndex(AtkObject* object) {
    GridCell* cell = CellOf(object);
    return IsLive(cell) ? IndexOf(TableOfCell(cell), cell->row, cell->col) : -1;
}

// The states of a cell that stands for one of the table's.
void AddLiveCellStates(GridCell* cell, AtkStateSet* states) {
    GridTable* table = TableOfCell(cell);
    wxGrid* grid = table->grid;
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE}) {
        atk_state_set_add_state(states, state);
    }
    const bool shown = cell->row == HEADER_ROW ? grid->IsShownOnScreen()
                                               : grid->IsVisible(cell->row, cell->col, false);
    if (shown) {
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    if (cell->row == HEADER_ROW) {
        return;
    }
    // Neither selectable nor selected: the rows a click or Shift highlights
    // are for the eye alone, as nothing in the program acts on them, and the
    // cursor moves without selecting. A selectable cell would be read with
    // "not selected" after it at every move.
    atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    if (GridHasFocus(table) && grid->GetGridCursorRow() == cell->row &&
        grid->GetGridCursorCol() == cell->col) {
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
}

AtkStateSet* GridCellStates(AtkObject* object) {
    AtkStateSet* states = ATK_OBJECT_CLASS(grid_cell_parent_class)->ref_state_set(object);
    GridCell* cell = CellOf(object);
    const bool live = Guarded(false, [&]() {
        if (IsLive(cell)) {
            AddLiveCellStates(cell, states);
            return true;
        }
        return false;
    });
    if (!live) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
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

// Where a live cell is drawn, in the grid's own coordinates, and the window
// it is drawn in.
wxRect CellRect(GridCell* cell, wxWindow** drawn_in) {
    wxGrid* grid = TableOfCell(cell)->grid;
    if (cell->row != HEADER_ROW) {
        wxRect rect = grid->CellToRect(cell->row, cell->col);
        rect.SetPosition(grid->CalcScrolledPosition(rect.GetPosition()));
        *drawn_in = grid->GetGridWindow();
        return rect;
    }
    int left = 0;
    for (int col = 0; col < cell->col; ++col) {
        left += grid->GetColSize(col);
    }
    wxRect rect(left, 0, grid->GetColSize(cell->col), grid->GetColLabelSize());
    rect.x = grid->CalcScrolledPosition(wxPoint(rect.x, 0)).x;
    *drawn_in = grid->GetGridColLabelWindow();
    return rect;
}

// Where the cell is drawn, on the screen or in its top-level window; nowhere
// once it is defunct.
void GridCellExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                     AtkCoordType coordinates) {
    *x = *y = *width = *height = 0;
    GridCell* cell = CellOf(component);
    Guarded(0, [&]() {
        if (!IsLive(cell)) {
            return 0;
        }
        wxWindow* drawn_in = nullptr;
        const wxRect rect = CellRect(cell, &drawn_in);
        wxPoint at = drawn_in->ClientToScreen(rect.GetPosition());
        if (coordinates == ATK_XY_WINDOW) {
            at -= wxGetTopLevelParent(drawn_in)->GetScreenPosition();
        }
        *x = at.x;
        *y = at.y;
        *width = rect.width;
        *height = rect.height;
        return 0;
    });
}

void grid_cell_component_init(AtkComponentIface* iface) {
    iface->get_extents = GridCellExtents;
}

// ---------------------------------------------------------------------------
// A cell's AtkTableCell: where screen readers find its position and its
// column's header

gboolean CellPosition(AtkTableCell* table_cell, gint* row, gint* col) {
    GridCell* cell = CellOf(table_cell);
    const bool live = Guarded(false, [&]() { return IsLive(cell); });
    *row = live ? cell->row : -1;
    *col = live ? cell->col : -1;
    return live;
}

gint CellSpan(AtkTableCell* table_cell) {
    return Guarded(0, [&]() { return IsLive(CellOf(table_cell)) ? 1 : 0; });
}

gboolean CellPositionAndSpan(AtkTableCell* table_cell, gint* row, gint* col, gint* row_span,
                             gint* col_span) {
    const gboolean live = CellPosition(table_cell, row, col);
    *row_span = *col_span = live ? 1 : 0;
    return live;
}

// An array of references; never null, which the accessibility bridge
// cannot take.
GPtrArray* NewObjectArray() {
    return g_ptr_array_new_with_free_func(g_object_unref);
}

GPtrArray* CellColumnHeaders(AtkTableCell* table_cell) {
    GPtrArray* headers = NewObjectArray();
    GridCell* cell = CellOf(table_cell);
    Guarded(0, [&]() {
        if (IsLive(cell) && cell->row != HEADER_ROW) {
            g_ptr_array_add(headers, g_object_ref(Cell(TableOfCell(cell), HEADER_ROW, cell->col)));
        }
        return 0;
    });
    return headers;
}

// The rows have no headers of their own.
GPtrArray* CellRowHeaders(AtkTableCell*) {
    return NewObjectArray();
}

AtkObject* CellTable(AtkTableCell* table_cell) {
    AtkObject* table = atk_object_get_parent(ATK_OBJECT(table_cell));
    return table != nullptr ? ATK_OBJECT(g_object_ref(table)) : nullptr;
}

void grid_cell_table_cell_init(AtkTableCellIface* iface) {
    iface->get_position = CellPosition;
    iface->get_column_span = CellSpan;
    iface->get_row_span = CellSpan;
    iface->get_row_column_span = CellPositionAndSpan;
    iface->get_column_header_cells = CellColumnHeaders;
    iface->get_row_header_cells = CellRowHeaders;
    iface->get_table = CellTable;
}

// ---------------------------------------------------------------------------
// Giving the grid's cell window the table as its accessible object

const char* const TABLE_KEY = "ruvalis-grid-table";

using AccessibleGetter = AtkObject* (*)(GtkWidget*);

AtkObject* TableOrToolkitAccessible(GtkWidget* widget);

// The toolkit's own getter of each widget class whose get_accessible has
// been replaced. Filled from wx code only; the callbacks only look in it.
std::map<GtkWidgetClass*, AccessibleGetter>& ToolkitGetters() {
    static std::map<GtkWidgetClass*, AccessibleGetter> getters;
    return getters;
}

// The toolkit's getter for a widget of `klass`. A class made from a hooked
// one inherits the hook and is not in the map itself: its nearest hooked
// ancestor's getter is its own. A widget of no hooked class at all (which
// cannot have reached the hook, but a crash is no answer) gets the plain
// widget's getter, as the toolkit gives it.
AccessibleGetter ToolkitGetter(GtkWidgetClass* klass) {
    const auto& getters = ToolkitGetters();
    for (gpointer up = klass; up != nullptr && G_TYPE_CHECK_CLASS_TYPE(up, GTK_TYPE_WIDGET);
         up = g_type_class_peek_parent(up)) {
        const auto found = getters.find(GTK_WIDGET_CLASS(up));
        if (found != getters.end()) {
            return found->second;
        }
    }
    auto* widget_class = GTK_WIDGET_CLASS(g_type_class_peek(GTK_TYPE_WIDGET));
    return widget_class->get_accessible != TableOrToolkitAccessible ? widget_class->get_accessible
                                                                    : nullptr;
}

// The class's getter, except for a widget that has been given a table: the
// table is that widget's accessible object. Every other widget of the class
// keeps the toolkit's.
AtkObject* TableOrToolkitAccessible(GtkWidget* widget) {
    if (auto* table = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), TABLE_KEY))) {
        return table;
    }
    AccessibleGetter toolkit = ToolkitGetter(GTK_WIDGET_GET_CLASS(widget));
    return toolkit != nullptr ? toolkit(widget) : nullptr;
}

// The grid is going: the table answers as an empty one from now on, and
// every cell handed out is defunct.
void ForgetGrid(GridTable* table) {
    if (table->grid == nullptr) {
        return;
    }
    table->grid = nullptr;
    table->results = 0;
    DropCells(table);
}

// The cell window is going, after the grid: the widget lets go of the table.
void ForgetWidget(GtkWidget* widget, gpointer data) {
    GridTable* table = TableOf(data);
    ForgetGrid(table);
    ReleaseDropped(table);
    gtk_accessible_set_widget(GTK_ACCESSIBLE(table), nullptr);
    g_object_set_data(G_OBJECT(widget), TABLE_KEY, nullptr);  // drops the widget's reference
}

// Every event the cell window has handled may have moved the cursor. The
// keyboard's coming in is told once the toolkit has told of it (see
// TELL_TABLE_BEFORE_CELL), or else by GridTableNotifyWidget.
void AfterGridEvent(GtkWidget*, GdkEvent* event, gpointer data) {
    GridTable* table = TableOf(data);
    if (event->type != GDK_FOCUS_CHANGE) {
        TellCursorGuarded(table);
    } else if (!event->focus_change.in) {
        LetKeyboardGo(table);
    } else if (TELL_TABLE_BEFORE_CELL) {
        TellEntryWhenIdle(table);
    }
}

GridTable* TableOfGrid(wxGrid* grid) {
    GtkWidget* cells = grid->GetGridWindow()->GetHandle();
    gpointer table = g_object_get_data(G_OBJECT(cells), TABLE_KEY);
    return table != nullptr ? TableOf(table) : nullptr;
}

// Forgets the grid as wx starts destroying it: wx destroys a window's
// children through Destroy, which sends this event before ~wxGrid runs, and
// the toolkit destroys the cell window only after it; a screen reader asking
// in between would read a grid half gone. (A grid deleted directly sends it
// from ~wxWindow, and forgetting touches nothing of the grid.) Holds a
// reference to the table until then.
class GridDestroyWatch {
public:
    GridDestroyWatch(wxGrid* grid, GridTable* table)
        : m_grid(grid), m_table(TableOf(g_object_ref(table))) {}
    GridDestroyWatch(const GridDestroyWatch& other)
        : m_grid(other.m_grid), m_table(TableOf(g_object_ref(other.m_table))) {}
    GridDestroyWatch& operator=(const GridDestroyWatch&) = delete;
    ~GridDestroyWatch() { g_object_unref(m_table); }

    void operator()(wxWindowDestroyEvent& event) const {
        // The event also comes up from the grid's own child windows.
        if (event.GetEventObject() == m_grid) {
            ForgetGrid(m_table);
        }
        event.Skip();
    }

private:
    wxGrid* m_grid;
    GridTable* m_table;
};

// The grid's own window took the keyboard when Tab reached the grid, and
// screen readers heard of a nameless panel, not of the table: it is the
// cell window that the table stands for. The toolkit's Tab now passes the
// grid's frame by, into the cell window; wx's own SetFocus on the grid is
// passed on to the cell window too.
void KeepKeyboardOffGridFrame(wxGrid* grid) {
    GtkWidget* outer = grid->GetHandle();  // a scrolled window around the grid's own
    gtk_widget_set_can_focus(outer, FALSE);
    if (GTK_IS_BIN(outer)) {
        gtk_widget_set_can_focus(gtk_bin_get_child(GTK_BIN(outer)), FALSE);
    }
    for (wxWindow* labels : {grid->GetGridCornerLabelWindow(), grid->GetGridColLabelWindow(),
                             grid->GetGridRowLabelWindow()}) {
        gtk_widget_set_can_focus(labels->GetHandle(), FALSE);
    }
}

void FocusCellWindow(wxGrid* grid, wxFocusEvent& event) {
    event.Skip();
    if (event.GetEventObject() == grid && !grid->IsCellEditControlShown()) {
        grid->GetGridWindow()->SetFocus();
    }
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
    g_signal_connect(cells, "destroy", G_CALLBACK(ForgetWidget), object);
    g_signal_connect(cells, "event-after", G_CALLBACK(AfterGridEvent), object);
    GtkWidget* top = wxGetTopLevelParent(grid)->GetHandle();
    if (GTK_IS_WINDOW(top)) {
        g_signal_connect_object(top, "set-focus", G_CALLBACK(AfterWindowFocus), object,
                                G_CONNECT_AFTER);
    }
    grid->Bind(wxEVT_DESTROY, GridDestroyWatch(grid, TableOf(object)));
    grid->Bind(wxEVT_SET_FOCUS, [grid](wxFocusEvent& event) { FocusCellWindow(grid, event); });
    KeepKeyboardOffGridFrame(grid);
}

void GridContentChanged(wxGrid* grid, int results) {
    GridTable* table = TableOfGrid(grid);
    if (table == nullptr) {
        return;
    }
    DropCells(table);
    table->results = results;
    g_signal_emit_by_name(table, "model-changed");
    table->told_cursor = {HEADER_ROW - 1, 0};
    TellCursor(table);
}

namespace {

#if ATK_CHECK_VERSION(2, 50, 0)

// ATK's own way: a polite notification, which screen readers say once the
// current utterance ends, the keyboard staying where it is.
void Announce(AtkObject* accessible, const wxString& message) {
    g_signal_emit_by_name(accessible, "notification", message.utf8_str().data(), ATK_LIVE_POLITE);
}

#else

// Before ATK's notification, Orca spoke a new description of the control
// that has the keyboard at once, and left the keyboard where it was; it
// says nothing of ATK's older announcement. Emptied first, so that the same
// count twice is told twice.
void Announce(AtkObject* accessible, const wxString& message) {
    atk_object_set_description(accessible, "");
    atk_object_set_description(accessible, message.utf8_str());
    // The control that told the last count tells it no more, so that no
    // control goes on telling a count that a later search changed.
    static AtkObject* last_told = nullptr;
    if (last_told != accessible) {
        if (last_told != nullptr) {
            atk_object_set_description(last_told, "");
            g_object_remove_weak_pointer(G_OBJECT(last_told),
                                         reinterpret_cast<gpointer*>(&last_told));
        }
        last_told = accessible;
        g_object_add_weak_pointer(G_OBJECT(last_told), reinterpret_cast<gpointer*>(&last_told));
    }
}

#endif

}  // namespace

void AnnounceToScreenReaders(wxWindow* window, const wxString& message) {
    GtkWidget* top = wxGetTopLevelParent(window)->GetHandle();
    GtkWidget* focus = GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    if (focus != nullptr) {
        Announce(gtk_widget_get_accessible(focus), message);
    }
}
