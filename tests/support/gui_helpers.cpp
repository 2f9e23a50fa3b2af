#include "gui_helpers.h"

#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include "Ruvalis_wdr.h"

void PumpEvents(int milliseconds) {
    wxStopWatch clock;
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(2);
    } while (clock.Time() < milliseconds);
}

RuvalisFrame* OpenMainWindow() {
    RuvalisFrame* frame = CreateMainWindow();
    frame->Show(true);
    PumpEvents(100);
    return frame;
}

void ActivateWindow(RuvalisFrame* frame) {
    wxUIActionSimulator simulator;
    wxWindow* banner = frame->FindWindow(ID_STATICBITMAP);
    simulator.MouseMove(banner->GetScreenPosition() + wxPoint(300, 100));
    PumpEvents(30);
    simulator.MouseClick();
    PumpEvents(60);
}

void PressKey(int key, int modifiers) {
    wxUIActionSimulator().Char(key, modifiers);
    PumpEvents(80);
}

void CloseWindow(wxWindow* window) {
    window->Destroy();
    PumpEvents(20);
}

std::string PixelsOf(const wxBitmap& bitmap) {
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
