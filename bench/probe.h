// Start-up and memory probes: a program opens its window, and once the grid
// has been painted and the program is idle it reports how long that took
// since the launcher started it, and its peak resident memory, then ends.
//
//   PROBE START-NANOSECONDS REPORT-FD [fill]
//
// With "fill" the program lists every record in its grid before reporting.
#pragma once

#include <functional>

class wxGrid;

// Reads the command line; answers false when it is not a probe's.
bool ReadProbeArguments(int argc, wxChar** argv);

// Watches the grid: after its first paint (following the fill, if one was
// asked for) and the next idle moment, reports and ends the process.
void WatchGrid(wxGrid* grid, const std::function<void()>& fill);
