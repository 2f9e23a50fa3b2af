// Helpers for the in-process window tests. Nothing here sleeps a fixed
// time: each helper lets the toolkit work until what it waits for happens.
#pragma once

#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/wx.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Ruvalis.h"

// Lets the toolkit handle everything pending, idle processing included.
void ProcessPending();

// Lets the toolkit work until the condition holds or the time is up;
// answers whether it holds.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 3000);

// Counts the events of one type that any window of the program handles.
class EventCounter : public wxEventFilter {
public:
    explicit EventCounter(wxEventType type);
    ~EventCounter() override;

    int FilterEvent(wxEvent& event) override;
    int Count() const { return m_count; }
    // Lets the toolkit work until `count` events have come; answers whether they have.
    bool WaitFor(int count = 1);

private:
    wxEventType m_type;
    int m_count = 0;
};

// The main window as the application opens it, shown and idle.
RuvalisFrame* OpenMainWindow();

// Destroys a window and lets the toolkit finish with it.
void CloseWindow(wxWindow* window);

// Clicks the banner, so that the window is active and takes the keyboard.
void ActivateWindow(RuvalisFrame* frame);

// Presses and releases a key through the X server, so that it takes the
// toolkit's own path, and waits until the toolkit has handled it.
void PressKey(int key, int modifiers = wxMOD_NONE);

// Moves the keyboard to a control and waits until it is there.
void FocusOn(wxWindow* control);

// Puts the keyboard on a cell of the grid and opens the cell's editor, as
// F2 does; answers whether the editor is shown.
bool OpenCellEditor(wxGrid* grid, int row, int col);

// The pixels of a bitmap, for comparing pictures.
std::string PixelsOf(const wxBitmap& bitmap);

// The four cells of a grid row, as text.
std::vector<std::string> GridRow(wxGrid* grid, int row);
