// A long session: 1,000 searches that alternate the full listing, no match
// and typical queries. Nothing is lost or kept: the grid holds exactly the
// last search's rows, and the process holds no more memory after the 1,000
// than after the first ten (within 1 MiB).
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/grid.h>
#include <wx/wx.h>

#include <fstream>
#include <string>

#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/stdout_capture.h"

namespace {

// AddressSanitizer keeps freed memory in quarantine, so the process grows by
// design; under it, LeakSanitizer checks the same session for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool memory_measurable = false;
#else
constexpr bool memory_measurable = true;
#endif

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct Query {
    const char* street;
    int type;  // type list position
    int rows;  // rows in the grid afterwards
};

const Query queries[] = {
    {"", 0, 15},  // the full listing of the made-up index
    {"no such street", 0, 10},
    {"alb", 0, 10},
    {"10", 2, 10},  // AVENUE
    {"cedres", 0, 10},
    {"", 15, 10},  // STREET alone
};

TEST(Soak, AThousandSearchesKeepNothingAndLoseNothing) {
    RuvalisFrame* frame = OpenMainWindow();
    auto* street = dynamic_cast<wxTextCtrl*>(frame->FindWindow(ID_STREET_ENTRY));
    auto* type = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_TYPE_ENTRY));
    auto* grid = dynamic_cast<wxGrid*>(frame->FindWindow(ID_RESULT_GRID));
    wxWindow* button = frame->FindWindow(ID_SEARCH);
    long after_ten = 0;
    int mismatches = 0;
    PrintedBy([&] {
        for (int search = 1; search <= 1000; ++search) {
            const Query& query = queries[search % (sizeof queries / sizeof queries[0])];
            street->ChangeValue(query.street);
            type->SetSelection(query.type);
            if (search % 3 == 0) {
                grid->SetCellValue(0, 0, "edited by the user");
            }
            wxCommandEvent click(wxEVT_BUTTON, ID_SEARCH);
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            wxTheApp->Yield(true);  // let the grid repaint
            mismatches += grid->GetNumberRows() != query.rows;
            if (search == 10) {
                after_ten = ResidentBytes();
            }
        }
    });
    const long after_thousand = ResidentBytes();
    EXPECT_EQ(mismatches, 0);
    if (memory_measurable) {
        EXPECT_LE(after_thousand - after_ten, 1024 * 1024)
            << "after 10 searches " << after_ten << " bytes, after 1,000 " << after_thousand;
    }
    EXPECT_EQ(grid->GetNumberRows(), 10);  // the last query, 1000 % 6 == 4: "cedres"
    EXPECT_EQ(grid->GetCellValue(2, 0), "CEDRES, RUE DES");
    EXPECT_EQ(grid->GetCellValue(3, 0), "");
    CloseWindow(frame);
}

}  // namespace
