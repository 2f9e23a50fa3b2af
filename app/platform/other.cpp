// The platform layer where the toolkit's native controls need nothing more:
// on Windows the drop-down lists fit their sizes and take one keyboard stop
// of their own, a bitmap button shows its face whole, and a window moved
// into another shows when it is told to.
//
// Screen readers: Windows names a field after the caption that precedes it
// among its siblings, which the window sees to (NameFieldsByCaptions); the
// button's name and the grid's cells would need the toolkit's accessibility
// support, which its standard build leaves out.
#include "app/NativeControls.h"

bool FitDropDownList(wxComboBox*) {
    return true;
}

bool FitButtonFace(wxBitmapButton*) {
    return true;
}

void ShowMovedWindowNow(wxWindow*) {}

void SetAccessibleName(wxWindow*, const wxString&) {}

void ExposeGridToScreenReaders(wxGrid*, const wxString&) {}

void GridContentChanged(wxGrid*, int) {}

void AnnounceToScreenReaders(wxWindow*, const wxString&) {}
