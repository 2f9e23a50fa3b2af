/*
 * Times a window's start from a moment the launcher gives. ReadProbeArguments keeps the start
 * time, report descriptor and fill request in file-level state, so it must run before the grid's
 * first paint. WatchGrid hooks paints of the grid's cell window, and Report writes elapsed
 * microseconds and peak resident kilobytes to the descriptor and exits at once.
 */
#include <wx/grid.h>
#include <wx/wx.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/probe.h"

namespace {

long long start_nanoseconds = 0;
int report_fd = -1;
bool fill_wanted = false;

long long NowNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The launcher's start stamp must come from the same monotonic clock for the difference to
    // mean anything.
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // VmHWM is the peak resident size in kB; -1 when no such line is found.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void Report() {
    const long long elapsed = NowNanoseconds() - start_nanoseconds;
    std::fflush(stdout);
    const std::string line =
        std::to_string(elapsed / 1000) + " " + std::to_string(PeakResidentKilobytes()) + "\n";
    if (write(report_fd, line.data(), line.size()) < 0) {
        std::perror("probe");
    }
    _exit(0);  // what is measured ends here; tearing down is not part of it
}

}  // namespace

bool ReadProbeArguments(int argc, wxChar** argv) {
    if (argc < 3) {
        return false;
    }
    start_nanoseconds = std::stoll(wxString(argv[1]).ToStdString());
    report_fd = std::stoi(wxString(argv[2]).ToStdString());
    fill_wanted = argc > 3 && wxString(argv[3]) == "fill";
    return true;
}

void WatchGrid(wxGrid* grid, const std::function<void()>& fill) {
    wxWindow* cells = grid->GetGridWindow();
    cells->Bind(wxEVT_PAINT, [cells, fill](wxPaintEvent& event) {
        event.Skip();
        // With a fill pending, the first paint runs the fill after itself and repaints; the idle
        // report is bound only on the following paint.
        if (fill_wanted) {
            fill_wanted = false;
            cells->CallAfter([cells, fill] {
                fill();
                cells->Refresh();
            });
            return;
        }
        wxTheApp->Bind(wxEVT_IDLE, [](wxIdleEvent&) { Report(); });
    });
}
