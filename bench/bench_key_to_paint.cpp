// From the key to the pixels: for three searches over the made-up full-size
// index (one row, about a hundred rows, every record), the time from the
// Return key's event reaching the window to the end of the first frame that
// the toolkit paints with the results in the grid (GTK's frame clock,
// after-paint), against one frame of a 60 Hz screen. Beside it, the search's
// own time (the Return key's handler, which searches, fills the grid's table
// and asks for the repaint) and the time to the grid's paint event. The diagnostic lines go to
// standard output: run it with standard output to /dev/null; the figures go to standard error.
#include <gtk/gtk.h>
#include <wx/grid.h>
#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "bench/main_window.h"
#include "data/gazetteer.h"
#include "search/search.h"

namespace {

using Clock = std::chrono::steady_clock;

const int ROUNDS = 40;
const double FRAME_MS = 1000.0 / 60;

// One measured key press: armed when Return is sent, done at the end of the
// first frame in which the grid was painted since.
struct Press {
    bool armed = false;
    bool grid_painted = false;
    bool done = false;
    Clock::time_point paint_start;  // when the grid's paint event came
    Clock::time_point end;
};
Press press;

void AfterPaint(GdkFrameClock*, gpointer) {
    if (press.armed && press.grid_painted) {
        press.end = Clock::now();
        press.done = true;
        press.armed = false;
    }
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Lets the toolkit draw whatever is due, for a while, so that each press
// starts from a window at rest.
void Settle() {
    const auto until = Clock::now() + std::chrono::milliseconds(40);
    while (Clock::now() < until) {
        g_main_context_iteration(nullptr, FALSE);
    }
}

int Matches(const std::string& street) {
    ruvalis::Criteria criteria;
    criteria.street = street;
    int count = 0;
    ruvalis::find_streets(criteria, streets, [&count](const StreetRecord&) { ++count; });
    return count;
}

// A street name of the index that only one record has.
std::string OneRowQuery() {
    for (auto record = streets; (*record)[STREET_NAME] != nullptr; ++record) {
        if (Matches((*record)[STREET_NAME]) == 1) {
            return (*record)[STREET_NAME];
        }
    }
    return "";
}

// The start of a name, three to five letters long, that lists nearest a
// hundred rows.
std::string HundredRowsQuery() {
    std::map<std::string, int> starts;
    for (auto record = streets; (*record)[STREET_NAME] != nullptr; ++record) {
        const std::string name = (*record)[STREET_NAME];
        for (std::size_t length = 3; length <= 5 && length <= name.size(); ++length) {
            ++starts[name.substr(0, length)];
        }
    }
    std::string best;
    int best_distance = 1 << 30;
    for (const auto& [start, count] : starts) {
        if (std::abs(count - 100) < best_distance) {
            best = start;
            best_distance = std::abs(count - 100);
        }
    }
    return best;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const std::size_t at = static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5);
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    RuvalisFrame* frame = ShowMainWindow(argc, argv, "bench_key_to_paint");
    if (frame == nullptr) {
        return 1;
    }
    auto* entry = static_cast<wxTextCtrl*>(frame->FindWindow(ID_STREET_ENTRY));
    auto* grid = static_cast<wxGrid*>(frame->FindWindow(ID_RESULT_GRID));
    grid->GetGridWindow()->Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
        if (press.armed && !press.grid_painted) {
            press.grid_painted = true;
            press.paint_start = Clock::now();
        }
        event.Skip();
    });
    Settle();
    GdkFrameClock* clock = gtk_widget_get_frame_clock(static_cast<GtkWidget*>(frame->GetHandle()));
    if (clock == nullptr) {
        std::fprintf(stderr, "bench_key_to_paint: the window has no frame clock\n");
        return 1;
    }
    g_signal_connect(clock, "after-paint", G_CALLBACK(AfterPaint), nullptr);

    const struct {
        const char* what;
        std::string street;
    } searches[] = {
        {"one row", OneRowQuery()},
        {"a hundred rows", HundredRowsQuery()},
        {"every record", ""},
    };
    std::fprintf(stderr,
                 "From the Return key to the end of the first frame painted with the results\n"
                 "(GTK's frame clock; %d presses each; goal: 95th percentile within one frame"
                 " at 60 Hz, %.1f ms)\n"
                 "%-15s %-14s %6s %8s %8s %8s %8s  %s\n",
                 ROUNDS, FRAME_MS, "search", "text", "rows", "search", "paint", "pixels", "pixels",
                 "goal");
    std::fprintf(stderr, "%-15s %-14s %6s %8s %8s %8s %8s\n", "", "", "", "p50 ms", "p50 ms",
                 "p50 ms", "p95 ms");
    bool all_met = true;
    for (const auto& search : searches) {
        std::vector<double> handler, paint, pixels;
        for (int round = 0; round < ROUNDS; ++round) {
            entry->ChangeValue(wxString::FromUTF8(search.street));
            Settle();
            press = Press();
            press.armed = true;
            const auto start = Clock::now();
            PressReturn(frame);
            handler.push_back(Milliseconds(Clock::now() - start));
            const auto give_up = start + std::chrono::seconds(5);
            while (!press.done && Clock::now() < give_up) {
                g_main_context_iteration(nullptr, FALSE);
            }
            if (!press.done) {
                std::fprintf(stderr, "bench_key_to_paint: no frame painted the results\n");
                return 1;
            }
            paint.push_back(Milliseconds(press.paint_start - start));
            pixels.push_back(Milliseconds(press.end - start));
        }
        const double p95 = Percentile(pixels, 0.95);
        const bool met = p95 <= FRAME_MS;
        all_met &= met;
        std::fprintf(stderr, "%-15s %-14s %6d %8.2f %8.2f %8.2f %8.2f  %s\n", search.what,
                     ("\"" + search.street + "\"").c_str(), Matches(search.street),
                     Percentile(handler, 0.5), Percentile(paint, 0.5), Percentile(pixels, 0.5), p95,
                     met ? "met" : "MISSED");
    }
    frame->Destroy();
    wxTheApp->Yield(true);
    wxEntryCleanup();
    return all_met ? 0 : 1;
}
