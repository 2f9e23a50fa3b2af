// The window's search for all criteria empty, from the Return key to the grid
// repainted, against the plain way of filling the same grid, in one program.
// Each measured search first clears the previous full listing. Standard
// output takes the diagnostic lines: run it with output to a pipe and to
// /dev/null. The figures go to standard error.
#include <sys/stat.h>
#include <unistd.h>
#include <wx/grid.h>
#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "bench/main_window.h"
#include "bench/plain_grid.h"

namespace {

const int ROUNDS = 7;

void Repaint(wxWindow* window) {
    window->Refresh();
    window->Update();
    for (int i = 0; i < 3; ++i) {
        wxTheApp->Yield(true);
    }
}

// The median time of the action and the repaint after it, in milliseconds.
double MedianMilliseconds(const std::function<void()>& action, wxWindow* shown) {
    std::vector<double> times;
    for (int round = 0; round < ROUNDS; ++round) {
        const auto start = std::chrono::steady_clock::now();
        action();
        Repaint(shown);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[ROUNDS / 2];
}

const char* StandardOutputKind() {
    struct stat status;
    if (fstat(1, &status) != 0) {
        return "closed";
    }
    if (S_ISFIFO(status.st_mode)) {
        return "a pipe";
    }
    if (S_ISCHR(status.st_mode)) {
        return isatty(1) ? "a terminal" : "a device such as /dev/null";
    }
    return "a file";
}

}  // namespace

int main(int argc, char** argv) {
    RuvalisFrame* frame = ShowMainWindow(argc, argv, "bench_window");
    if (frame == nullptr) {
        return 1;
    }
    wxFrame* plain = new wxFrame(nullptr, wxID_ANY, "Plain", wxPoint(20, 20), wxSize(650, 520));
    wxGrid* plain_grid = MakePlainGrid(plain);
    plain->Show(true);
    Repaint(frame);
    Repaint(plain);

    auto* grid = static_cast<wxGrid*>(frame->FindWindow(ID_RESULT_GRID));
    PressReturn(frame);  // so that each measured search clears a full listing
    FillPlainGrid(plain_grid);
    const int rows = grid->GetNumberRows();

    const double ours = MedianMilliseconds([&] { PressReturn(frame); }, frame);
    const double theirs = MedianMilliseconds([&] { FillPlainGrid(plain_grid); }, plain);
    const double ratio = theirs / ours;
    std::fprintf(
        stderr,
        "Window search, all criteria empty, %d rows, standard output to %s (median of %d):\n"
        "  this window (table of pointers)    %8.1f ms\n"
        "  plain wxGridStringTable            %8.1f ms\n"
        "  %.1f times faster; goal at least 20: %s\n",
        rows, StandardOutputKind(), ROUNDS, ours, theirs, ratio, ratio >= 20 ? "met" : "MISSED");
    frame->Destroy();
    plain->Destroy();
    wxTheApp->Yield(true);
    wxEntryCleanup();
    return ratio >= 20 ? 0 : 1;
}
