// The Ruvalis window as the application opens it, under the start-up probe.
#include <wx/grid.h>

#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "bench/probe.h"

// Runs the application exactly as it normally starts, then hands the start-up probe its result
// grid and a way to fill it.
class ProbedStreetApp : public StreetApp {
public:
    bool OnInit() override {
        // Bad probe arguments stop start-up before the application's own OnInit runs.
        if (!ReadProbeArguments(argc, argv)) {
            return false;
        }
        StreetApp::OnInit();
        // The cast assumes StreetApp::OnInit made the RuvalisFrame the first top-level window.
        auto* frame = static_cast<RuvalisFrame*>(wxTopLevelWindows.GetFirst()->GetData());
        // The fill step runs a search by calling the frame's click handler with a button event
        // carrying ID_SEARCH.
        WatchGrid(static_cast<wxGrid*>(frame->FindWindow(ID_RESULT_GRID)), [frame] {
            wxCommandEvent search(wxEVT_BUTTON, ID_SEARCH);
            frame->OnClick(search);
        });
        return true;
    }
};

wxIMPLEMENT_APP(ProbedStreetApp);
