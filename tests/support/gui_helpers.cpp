/*
 * Drives the wx event loop from tests: WaitUntil polls a condition while yielding and running idle
 * handlers, and the other helpers start an action and then wait for its effect to show.
 * EventCounter filters every event for its lifetime, so helpers create it before the action whose
 * events they count.
 */
#include "tests/support/gui_helpers.h"

#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include "app/Ruvalis_wdr.h"

void ProcessPending() {
    // Handling idle events can post new events, so yielding and idle processing alternate three
    // times to catch what each pass leaves behind.
    for (int pass = 0; pass < 3; ++pass) {
        wxTheApp->Yield(true);
        while (wxTheApp->ProcessIdle()) {
        }
    }
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    wxStopWatch clock;
    // The condition is checked before the clock, so one that already holds succeeds even with a
    // zero timeout.
    while (!condition()) {
        if (clock.Time() > milliseconds) {
            return false;
        }
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(1);
    }
    ProcessPending();
    return true;
}

EventCounter::EventCounter(wxEventType type) : m_type(type) {
    wxEvtHandler::AddFilter(this);
}

EventCounter::~EventCounter() {
    wxEvtHandler::RemoveFilter(this);
}

int EventCounter::FilterEvent(wxEvent& event) {
    if (event.GetEventType() == m_type) {
        ++m_count;
    }
    // Event_Skip lets the event go on to its normal handlers; the filter only counts.
    return Event_Skip;
}

bool EventCounter::WaitFor(int count) {
    return WaitUntil([this, count] { return m_count >= count; });
}

RuvalisFrame* OpenMainWindow() {
    RuvalisFrame* frame = CreateMainWindow();
    // Made before Show, so the first paint cannot arrive before counting starts.
    EventCounter painted(wxEVT_PAINT);
    frame->Show(true);
    // The frame is returned even when this wait times out.
    WaitUntil([frame, &painted] { return frame->IsShownOnScreen() && painted.Count() > 0; });
    return frame;
}

void CloseWindow(wxWindow* window) {
    const wxWindowID id = window->GetId();
    // Destroy may defer the deletion to idle time, so the window counts as gone only once its id
    // no longer resolves.
    window->Destroy();
    WaitUntil([id] { return wxWindow::FindWindowById(id) == nullptr; });
}

void ActivateWindow(RuvalisFrame* frame) {
    wxUIActionSimulator simulator;
    wxWindow* banner = frame->FindWindow(ID_STATICBITMAP);
    EventCounter clicked(wxEVT_LEFT_UP);
    simulator.MouseMove(banner->GetScreenPosition() + wxPoint(300, 100));
    simulator.MouseClick();
    clicked.WaitFor();
    WaitUntil([frame] { return frame->IsActive(); });
}

void PressKey(int key, int modifiers) {
    EventCounter released(wxEVT_KEY_UP);
    wxUIActionSimulator().Char(key, modifiers);
    released.WaitFor();
}

void FocusOn(wxWindow* control) {
    control->SetFocus();
    // A control made of several windows, such as the grid, may answer for
    // the part that has the keyboard.
    WaitUntil([control] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus != nullptr && (control->IsDescendant(focus) || focus->IsDescendant(control));
    });
}

bool OpenCellEditor(wxGrid* grid, int row, int col) {
    FocusOn(grid->GetGridWindow());
    grid->SetGridCursor(row, col);
    grid->EnableCellEditControl();
    return WaitUntil([grid] { return grid->IsCellEditControlShown(); });
}

std::string PixelsOf(const wxBitmap& bitmap) {
    // Three bytes per pixel: a 10 by 4 bitmap gives 120 bytes.
    const wxImage image = bitmap.ConvertToImage();
    return std::string(reinterpret_cast<const char*>(image.GetData()),
                       static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3);
}

std::vector<std::string> GridRow(wxGrid* grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid->GetNumberCols(); ++col) {
        cells.push_back(grid->GetCellValue(row, col).ToStdString());
    }
    return cells;
}
