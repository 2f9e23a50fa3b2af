/*
 * Builds and fills the comparison grid: MakePlainGrid creates a ten-row, four-column grid backed
 * by its default string table, and FillPlainGrid relabels it, empties it, then appends one row per
 * index record, so every fill rebuilds the whole listing.
 */
#include "bench/plain_grid.h"

#include <cstdio>

#include "data/gazetteer.h"
#include "search/tables.h"

wxGrid* MakePlainGrid(wxWindow* parent) {
    wxGrid* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxSize(600, 150), wxWANTS_CHARS);
    grid->CreateGrid(10, 4, wxGrid::wxGridSelectRows);
    grid->SetFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    return grid;
}

void LabelPlainGrid(wxGrid* grid) {
    const char* const labels[] = {"Street Name", "Page", "Grid Reference", "Community"};
    const int widths[] = {180, 70, 100, 150};
    for (int col = 0; col < 4; ++col) {
        grid->SetColSize(col, widths[col]);
        grid->SetColLabelValue(col, labels[col]);
    }
}

void FillPlainGrid(wxGrid* grid) {
    LabelPlainGrid(grid);
    // Skipped when the grid is already empty; the first fill after MakePlainGrid removes its ten
    // starting rows.
    if (grid->GetNumberRows() > 0) {
        grid->DeleteRows(0, grid->GetNumberRows());
    }
    for (auto record = streets; (*record)[STREET_NAME] != nullptr; ++record) {
        const char* name = (*record)[STREET_NAME];
        const char* page = (*record)[STREET_PAGE];
        const char* grid_reference = (*record)[STREET_GRID];
        const char* code = (*record)[STREET_COMMUNITY];
        // Standard output takes one line per record, so where it goes weighs on the timing; it is
        // flushed once after the loop.
        std::printf("[%s] [%s] [%s]\n", name, page, code);
        grid->AppendRows(1);
        const int row = grid->GetNumberRows() - 1;
        const char* community = ruvalis::community_display_name(code);
        grid->SetCellValue(row, 0, wxString(name, wxConvLibc));
        grid->SetCellValue(row, 1, wxString(page, wxConvLibc));
        // Only the grid reference is checked for null; a null one shows as an empty cell.
        grid->SetCellValue(row, 2, grid_reference ? wxString(grid_reference, wxConvLibc) : "");
        grid->SetCellValue(row, 3, wxString(community, wxConvLibc));
    }
    std::fflush(stdout);
}
