// The fair baseline of start-up: exactly the controls the window's layout
// describes, made the plain way, under the start-up probe. The frame and its
// panel; the banner; the four captions; the street field and the three
// read-only lists; the button with its face; the results box and a grid of
// four labelled columns and ten rows, placed with the same sizers. Nothing
// else: no style of the lists, no screen readers' names, no fitting of the
// column labels, no catalogue, no list items.
#include <wx/grid.h>
#include <wx/wx.h>

#include "app/Ruvalis_wdr.h"
#include "bench/plain_grid.h"
#include "bench/probe.h"

namespace {

wxGrid* MakePlainLayout(wxWindow* panel) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticBitmap(panel, wxID_ANY, RuvalisHeader(ID_BITMAP_MTL)), 0,
             wxALIGN_CENTER | wxALL, 10);

    auto* fields = new wxFlexGridSizer(5, 0, 0);
    for (const char* caption : {"Street Name", "Type", "Dir", "Community"}) {
        fields->Add(new wxStaticText(panel, wxID_ANY, caption), 0, wxALIGN_CENTER);
    }
    fields->Add(20, 2);
    fields->Add(
        new wxTextCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxSize(225, -1), wxTE_PROCESS_ENTER),
        0, wxALIGN_CENTER | wxALL, 5);
    for (int width : {90, 40, 135}) {
        fields->Add(new wxComboBox(panel, wxID_ANY, "", wxDefaultPosition, wxSize(width, -1), 0,
                                   nullptr, wxCB_DROPDOWN | wxCB_READONLY | wxTE_PROCESS_ENTER),
                    0, wxALIGN_CENTER | wxALL, 5);
    }
    fields->Add(
        new wxBitmapButton(panel, wxID_ANY, SearchButton(0), wxDefaultPosition, wxSize(87, 35)), 0,
        wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->Add(fields, 0, wxALIGN_CENTER | wxALL, 5);

    auto* results = new wxStaticBoxSizer(wxVERTICAL, panel, "Results");
    wxGrid* grid = MakePlainGrid(panel);
    LabelPlainGrid(grid);
    results->Add(grid, 0, wxALIGN_CENTER);
    top->Add(results, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    panel->SetSizer(top);
    return grid;
}

}  // namespace

class LayoutApp : public wxApp {
public:
    bool OnInit() override {
        if (!ReadProbeArguments(argc, argv)) {
            return false;
        }
        wxFrame* frame =
            new wxFrame(nullptr, wxID_ANY, "Layout", wxPoint(20, 20), wxSize(650, 520));
        wxGrid* grid = MakePlainLayout(new wxPanel(frame));
        frame->Show(true);
        WatchGrid(grid, [grid] { FillPlainGrid(grid); });
        return true;
    }
};

wxIMPLEMENT_APP(LayoutApp);
