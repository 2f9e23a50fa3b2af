// What the toolkit leaves to each platform: fitting native controls into the
// sizes the layout gives them, showing a moved window when asked, and
// telling screen readers what they are.
// Implemented in platform/: for GTK, and as nothing for other platforms,
// whose native controls need none of it.
#pragma once

class wxBitmapButton;
class wxComboBox;
class wxGrid;
class wxString;
class wxWindow;

// Makes a read-only drop-down list one keyboard stop with no text caret,
// trims its padding so that a list as narrow as 40 pixels still shows its
// text, and has it pop up a scrolled list that is as wide as its widest
// item and fits on the screen. Answers false when the styling could not be
// applied; the reason has then been written to standard error.
bool FitDropDownList(wxComboBox* list);

// Lets a bitmap button's face fill the whole button, with no padding or
// border of the toolkit's around it. Answers as FitDropDownList does.
bool FitButtonFace(wxBitmapButton* button);

// Shows a window at once that the toolkit would show only when next idle:
// GTK holds back showing a window that has just been moved into another.
void ShowMovedWindowNow(wxWindow* window);

// The name a screen reader announces for a control.
void SetAccessibleName(wxWindow* control, const wxString& name);

// Shows screen readers the grid's cells as a table named `name`, with its
// column labels as headers. Call it once, before the grid is first shown;
// call GridContentChanged after a search has replaced the grid's rows: the
// table has the first `results` rows, those the search filled.
void ExposeGridToScreenReaders(wxGrid* grid, const wxString& name);
void GridContentChanged(wxGrid* grid, int results);

// Has screen readers say `message` at once, the keyboard staying in the
// control of `window`'s top-level window that has it.
void AnnounceToScreenReaders(wxWindow* window, const wxString& message);
