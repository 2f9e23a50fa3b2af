// GTK's side of the window's controls: a style sheet that fits the program's
// own drop-down lists and search button into the sizes the layout gives
// them, the lists' keyboard stops, showing a moved window at once, and the
// names screen readers announce.
#include <wx/defs.h>  // defines __WXGTK3__, tested below

#ifndef __WXGTK3__
#error "platform/gtk_look.cpp is for wxWidgets built on GTK 3"
#endif

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>

#include <cstdio>

#include "app/NativeControls.h"

namespace {

// The style sheet applies to the controls that carry these classes, so no
// other combo box or button (such as the About box's) is touched.
const char* const LIST_CLASS = "ruvalis-list";
const char* const FACE_CLASS = "ruvalis-face";

const char* const style_sheet =
    // GTK pops up a menu of one styled widget per item, built as the items
    // are added: for the 81 communities the costliest part of opening the
    // window. A scrolled list pops up instead.
    "combobox.ruvalis-list { -GtkComboBox-appears-as-list: 1; }\n"
    // GTK gives the arrow button about 34 pixels, which would leave the
    // 40-pixel direction list no room for its letter.
    "combobox.ruvalis-list button { padding-left: 1px; padding-right: 1px; min-width: 0; }\n"
    // The text of a read-only list cannot be edited, so it shows no caret.
    "combobox.ruvalis-list entry {\n"
    "    padding-left: 4px; padding-right: 0; min-width: 0; caret-color: transparent;\n"
    "}\n"
    // The face is drawn as a whole button; GTK's padding would crop it.
    "button.ruvalis-face { padding: 0; border-width: 0; min-width: 0; min-height: 0; }\n";

void ReportParsingError(GtkCssProvider*, GtkCssSection* section, GError* error, gpointer parsed) {
    std::fprintf(stderr, "ruvalis: style sheet line %u: %s\n",
                 gtk_css_section_get_start_line(section) + 1, error->message);
    *static_cast<bool*>(parsed) = false;
}

// Installs the style sheet for the screen, once; answers whether it parsed
// without an error.
bool InstallStyleSheet() {
    static const bool parsed = [] {
        bool ok = true;
        GtkCssProvider* provider = gtk_css_provider_new();
        g_signal_connect(provider, "parsing-error", G_CALLBACK(ReportParsingError), &ok);
        gtk_css_provider_load_from_data(provider, style_sheet, -1, nullptr);
        g_signal_handlers_disconnect_by_data(provider, &ok);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                                  GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
        return ok;
    }();
    return parsed;
}

bool StyleWithClass(GtkWidget* widget, const char* style_class) {
    const bool parsed = InstallStyleSheet();
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), style_class);
    return parsed;
}

// GTK's combo box with an entry takes two keyboard stops, the entry and its
// arrow button; the arrow is for the mouse.
void KeepArrowButtonsOutOfTheTabOrder(GtkWidget* widget, gpointer) {
    if (GTK_IS_TOGGLE_BUTTON(widget)) {
        gtk_widget_set_can_focus(widget, FALSE);
    } else if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), KeepArrowButtonsOutOfTheTabOrder, nullptr);
    }
}

// The cells of a list's popup tell screen readers they have no headers by
// answering no array at all, where the accessibility bridge expects an empty
// one: each time Orca asks, as it does at every move in the popup, GLib
// writes "g_ptr_array_unref: assertion 'array' failed" on standard error.
// The cells' class answers an empty array instead.
using HeaderCells = GPtrArray* (*)(AtkTableCell*);
HeaderCells toolkit_column_headers = nullptr;
HeaderCells toolkit_row_headers = nullptr;

GPtrArray* ArrayOrEmpty(HeaderCells toolkit, AtkTableCell* cell) {
    GPtrArray* cells = toolkit != nullptr ? toolkit(cell) : nullptr;
    return cells != nullptr ? cells : g_ptr_array_new_with_free_func(g_object_unref);
}

GPtrArray* ColumnHeadersOrNone(AtkTableCell* cell) {
    return ArrayOrEmpty(toolkit_column_headers, cell);
}

GPtrArray* RowHeadersOrNone(AtkTableCell* cell) {
    return ArrayOrEmpty(toolkit_row_headers, cell);
}

// Before any popup is made, so that every kind of cell, made from this
// class when first needed, inherits the answers.
void AnswerEmptyHeaderArrays() {
    static const bool done = [] {
        gpointer klass = g_type_class_ref(GTK_TYPE_CELL_ACCESSIBLE);
        auto* iface =
            static_cast<AtkTableCellIface*>(g_type_interface_peek(klass, ATK_TYPE_TABLE_CELL));
        if (iface != nullptr) {
            toolkit_column_headers = iface->get_column_header_cells;
            toolkit_row_headers = iface->get_row_header_cells;
            iface->get_column_header_cells = ColumnHeadersOrNone;
            iface->get_row_header_cells = RowHeadersOrNone;
        }
        return true;
    }();
    (void)done;
}

}  // namespace

bool FitDropDownList(wxComboBox* list) {
    AnswerEmptyHeaderArrays();
    GtkWidget* combo = list->GetHandle();
    const bool styled = StyleWithClass(combo, LIST_CLASS);
    // GTK reads the popup's kind when the style changes; it changes now,
    // before any item is added, so no menu is ever built.
    g_signal_emit_by_name(combo, "style-updated");
    gtk_combo_box_set_popup_fixed_width(GTK_COMBO_BOX(combo), FALSE);
    gtk_container_forall(GTK_CONTAINER(combo), KeepArrowButtonsOutOfTheTabOrder, nullptr);
    return styled;
}

bool FitButtonFace(wxBitmapButton* button) {
    return StyleWithClass(button->GetHandle(), FACE_CLASS);
}

void ShowMovedWindowNow(wxWindow* window) {
    window->GTKShowFromOnIdle();
}

void SetAccessibleName(wxWindow* control, const wxString& name) {
    const wxScopedCharBuffer utf8 = name.utf8_str();
    GtkWidget* widget = control->GetHandle();
    atk_object_set_name(gtk_widget_get_accessible(widget), utf8.data());
    // A drop-down list takes the keyboard in its entry, which is what a
    // screen reader announces when the list is reached.
    if (GTK_IS_COMBO_BOX(widget) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(widget))) {
        GtkWidget* entry = gtk_bin_get_child(GTK_BIN(widget));
        atk_object_set_name(gtk_widget_get_accessible(entry), utf8.data());
    }
}
