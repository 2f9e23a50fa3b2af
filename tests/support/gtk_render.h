// Drawing a control as GTK draws it on the screen, into a picture the test
// can read, without reading the screen back.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

// The control as GTK draws it, at its allocated size; an empty image when
// it has no size yet.
wxImage RenderedControl(wxWindow* control);

// The size of the popup a drop-down list shows, while it is shown; empty
// when it shows none.
wxSize PopupSize(wxWindow* list);

// True when the list pops up a scrolled list rather than a menu.
bool PopsUpAList(wxWindow* list);

// True when the text entry of a drop-down list draws its caret in a
// transparent colour.
bool HidesCaret(wxWindow* list);
