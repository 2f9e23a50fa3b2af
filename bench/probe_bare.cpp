// The bare program the window is measured against: a frame of the same size
// holding one empty wxGrid, under the start-up probe. Filled, it lists every
// record the plain way.
#include <wx/grid.h>
#include <wx/wx.h>

#include "bench/plain_grid.h"
#include "bench/probe.h"

class BareApp : public wxApp {
public:
    bool OnInit() override {
        if (!ReadProbeArguments(argc, argv)) {
            return false;
        }
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Bare", wxPoint(20, 20), wxSize(650, 520));
        wxGrid* grid = MakePlainGrid(frame);
        frame->Show(true);
        WatchGrid(grid, [grid] { FillPlainGrid(grid); });
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
