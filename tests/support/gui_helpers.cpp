#include "gui_helpers.h"

#include <wx/stopwatch.h>

void PumpEvents(int milliseconds) {
    wxStopWatch clock;
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(2);
    } while (clock.Time() < milliseconds);
}

RuvalisFrame* OpenMainWindow() {
    RuvalisFrame* frame = new RuvalisFrame(nullptr, wxID_ANY, "Ruvalis", wxPoint(20, 20),
                                           wxSize(650, 520), wxDEFAULT_FRAME_STYLE);
    frame->Show(true);
    PumpEvents(100);
    return frame;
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
