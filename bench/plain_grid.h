// The plain way of filling a results grid, for comparison: a wxGridStringTable
// grown one AppendRows(1) at a time, with four SetCellValue calls a row.
#pragma once

#include <wx/grid.h>

// A grid as the window's layout makes it, fed by a wxGridStringTable.
wxGrid* MakePlainGrid(wxWindow* parent);

// Gives the columns the window's labels and widths.
void LabelPlainGrid(wxGrid* grid);

// Lists every record of the index in the grid the plain way, after clearing
// it the way ClearResults does, writing the same diagnostic lines.
void FillPlainGrid(wxGrid* grid);
