// The main window as the application builds it, in process under a display.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/stdout_capture.h"

namespace {

// Fixture giving each test a fresh main window: SetUp opens it and TearDown closes it, so no grid
// rows, edits or column widths carry over from one test to the next.
class MainWindow : public testing::Test {
protected:
    void SetUp() override { frame = OpenMainWindow(); }
    void TearDown() override { CloseWindow(frame); }

    // The dynamic_cast yields nullptr both when no window has the id and when it is of another
    // class, so a non-null check proves the id and the class at once.
    template <typename Control>
    Control* Find(int id) {
        return dynamic_cast<Control*>(frame->FindWindow(id));
    }
    wxGrid* Grid() { return Find<wxGrid>(ID_RESULT_GRID); }

    std::vector<std::string> Row(int row) { return GridRow(Grid(), row); }

    RuvalisFrame* frame = nullptr;
};

// Copies a combo box's entries in list order, blank entries included, so they can be compared with
// plain strings.
std::vector<std::string> Items(wxComboBox* list) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        items.push_back(list->GetString(i).ToStdString());
    }
    return items;
}

// Equal minimum, maximum and current sizes pin the frame at 650 x 520.
TEST_F(MainWindow, FrameHasTitlePositionFixedSizePanelAndIcon) {
    EXPECT_EQ(frame->GetTitle(), "Ruvalis");
    EXPECT_EQ(frame->GetPosition(), wxPoint(20, 20));
    EXPECT_EQ(frame->GetSize(), wxSize(650, 520));
    EXPECT_EQ(frame->GetMinSize(), wxSize(650, 520));
    EXPECT_EQ(frame->GetMaxSize(), wxSize(650, 520));
    // ASSERT rather than EXPECT, because the next line takes the first child and would fail badly
    // on an empty list.
    ASSERT_EQ(frame->GetChildren().GetCount(), 1u);
    wxWindow* panel = frame->GetChildren().GetFirst()->GetData();
    EXPECT_EQ(panel->GetName(), "toppanel");
    EXPECT_NE(dynamic_cast<wxPanel*>(panel), nullptr);
    ASSERT_EQ(frame->GetIcons().GetIconCount(), 1u);
    const wxIcon icon = frame->GetIcons().GetIconByIndex(0);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 48);
    EXPECT_EQ(icon.GetHeight(), 48);
}

// Tries one request larger and one smaller than the fixed size; ProcessPending lets queued size
// events run first, so the size read afterwards is the settled one.
TEST_F(MainWindow, ABiggerOrSmallerSizeIsRefused) {
    frame->SetSize(900, 700);
    ProcessPending();
    EXPECT_EQ(frame->GetSize(), wxSize(650, 520));
    frame->SetSize(300, 200);
    ProcessPending();
    EXPECT_EQ(frame->GetSize(), wxSize(650, 520));
}

TEST_F(MainWindow, EachIdentifierFindsAControlOfItsClass) {
    EXPECT_NE(Find<wxStaticBitmap>(ID_STATICBITMAP), nullptr);
    EXPECT_NE(Find<wxTextCtrl>(ID_STREET_ENTRY), nullptr);
    EXPECT_NE(Find<wxComboBox>(ID_TYPE_ENTRY), nullptr);
    EXPECT_NE(Find<wxComboBox>(ID_DIR_ENTRY), nullptr);
    EXPECT_NE(Find<wxComboBox>(ID_COMMUNITY_ENTRY), nullptr);
    EXPECT_NE(Find<wxBitmapButton>(ID_SEARCH), nullptr);
    EXPECT_NE(Grid(), nullptr);
    // Under the default language the ID_TEXT caption is the English street caption.
    wxStaticText* caption = Find<wxStaticText>(ID_TEXT);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetLabel(), "Street Name");
}

// Each list starts with a blank entry, so 18 types are 17 named ones plus the blank, and 81
// communities are 80 names plus the blank; the community entries checked are in table order, not
// alphabetical order.
TEST_F(MainWindow, ListsAreFilledInTableOrderWithNothingSelected) {
    const std::vector<std::string> types = Items(Find<wxComboBox>(ID_TYPE_ENTRY));
    ASSERT_EQ(types.size(), 18u);
    EXPECT_EQ(types[0], "");
    EXPECT_EQ(types[1], "AUTOROUTE");
    EXPECT_EQ(types[2], "AVENUE");
    EXPECT_EQ(types[17], "VOIE");

    EXPECT_EQ(Items(Find<wxComboBox>(ID_DIR_ENTRY)),
              (std::vector<std::string>{"", "N", "S", "E", "O"}));

    const std::vector<std::string> names = Items(Find<wxComboBox>(ID_COMMUNITY_ENTRY));
    ASSERT_EQ(names.size(), 81u);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "Boisbriand");
    EXPECT_EQ(names[2], "Bois-des-Filion");
    EXPECT_EQ(names[3], "Beauharnois");
    EXPECT_EQ(names[43], "McMasterville");
    EXPECT_EQ(names[80], "Westmount");

    // Both selection calls and the value are checked for each list; streaming the id names the
    // list that fails.
    for (int id : {ID_TYPE_ENTRY, ID_DIR_ENTRY, ID_COMMUNITY_ENTRY}) {
        wxComboBox* list = Find<wxComboBox>(id);
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND) << id;
        EXPECT_EQ(list->GetCurrentSelection(), wxNOT_FOUND) << id;
        EXPECT_EQ(list->GetValue(), "") << id;
    }
    EXPECT_EQ(Find<wxTextCtrl>(ID_STREET_ENTRY)->GetValue(), "");
}

// A fresh window has four fixed-width labelled columns over ten blank rows, numbered from "1",
// with whole rows selected.
TEST_F(MainWindow, GridHasFourLabelledColumnsAndTenEmptyRows) {
    wxGrid* grid = Grid();
    ASSERT_EQ(grid->GetNumberCols(), 4);
    const char* labels[] = {"Street Name", "Page", "Grid Reference", "Community"};
    const int widths[] = {180, 70, 100, 150};
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(grid->GetColLabelValue(col), labels[col]);
        EXPECT_EQ(grid->GetColSize(col), widths[col]);
    }
    ASSERT_EQ(grid->GetNumberRows(), 10);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(Row(row), (std::vector<std::string>(4, ""))) << row;
    }
    EXPECT_EQ(grid->GetRowLabelValue(0), "1");
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectRows);
}

// The second check rules out a test that would pass whichever header was shown.
TEST_F(MainWindow, ShowsTheMontrealBanner) {
    const wxBitmap shown = Find<wxStaticBitmap>(ID_STATICBITMAP)->GetBitmap();
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(PixelsOf(shown), PixelsOf(RuvalisHeader(ID_BITMAP_MTL)));
    EXPECT_NE(PixelsOf(shown), PixelsOf(RuvalisHeader(0)));
}

// The new row lands after the ten blank rows, at index 10; the grid shows the community name for
// code "LA" while the printed line keeps the raw code.
TEST_F(MainWindow, AppendResultWritesTheDiagnosticLineAndOneRow) {
    wxGrid* grid = Grid();
    const std::string printed =
        PrintedBy([&] { frame->AppendResult("ZURICH, RUE DE", "38", "D-31", "LA"); });
    ASSERT_EQ(grid->GetNumberRows(), 11);
    EXPECT_EQ(Row(10), (std::vector<std::string>{"ZURICH, RUE DE", "38", "D-31", "Laval"}));
    EXPECT_EQ(printed, "[ZURICH, RUE DE] [38] [LA]\n");
}

// The row keeps copies: the caller's texts may go as soon as the call returns.
TEST_F(MainWindow, AppendResultKeepsNoPointerToTheCallersTexts) {
    // Clearing first makes the appended row row 0.
    frame->ClearResults();
    PrintedBy([&] {
        std::string name = "SHORT-LIVED, RUE";
        // Each argument is a temporary destroyed at the end of this statement and the local name
        // is overwritten next, so any pointer kept by the row would read other text by the time
        // the row is checked.
        frame->AppendResult(std::string(name).c_str(), std::string("7").c_str(),
                            std::string("C-7").c_str(), std::string("LA").c_str());
        name.assign(name.size(), 'x');
    });
    EXPECT_EQ(Row(0), (std::vector<std::string>{"SHORT-LIVED, RUE", "7", "C-7", "Laval"}));
}

// The lookup is exact and case-sensitive: "McM" is found, while "MCM" and "ZZ" have no entry and
// are shown as the code itself; a null grid reference shows as an empty cell, and the printed line
// never contains the grid reference.
TEST_F(MainWindow, CommunityCellIsLookedUpByExactCode) {
    frame->ClearResults();
    const std::string printed = PrintedBy([&] {
        frame->AppendResult("A, RUE", "1", "A-1", "McM");
        frame->AppendResult("B, RUE", "2", "B-2", "MCM");  // no entry: case counts
        frame->AppendResult("C, RUE", "3", "C-3", "ZZ");
        frame->AppendResult("ARVIDA, RUE, D'", "126,132,M,N-13", nullptr, "SBM");
    });
    EXPECT_EQ(Grid()->GetCellValue(0, 3), "McMasterville");
    EXPECT_EQ(Grid()->GetCellValue(1, 3), "MCM");
    EXPECT_EQ(Grid()->GetCellValue(2, 3), "ZZ");
    EXPECT_EQ(Row(3), (std::vector<std::string>{"ARVIDA, RUE, D'", "126,132,M,N-13", "",
                                                "Saint-Bruno-de-Montarville"}));
    EXPECT_EQ(printed,
              "[A, RUE] [1] [McM]\n[B, RUE] [2] [MCM]\n[C, RUE] [3] [ZZ]\n"
              "[ARVIDA, RUE, D'] [126,132,M,N-13] [SBM]\n");
}

// Checks that ClearResults leaves no rows, puts column 0 back from 40 to 180, and that rows
// appended afterwards are blank, so the edit at (10, 0) does not come back.
TEST_F(MainWindow, ClearResultsRestoresColumnsAndDropsRowsAndEdits) {
    wxGrid* grid = Grid();
    PrintedBy([&] { frame->AppendResult("ALBATROS, RUE", "48", "F-15", "M"); });
    grid->SetCellValue(10, 0, "typed by the user");
    EXPECT_EQ(grid->GetCellValue(10, 0), "typed by the user");
    grid->SetColSize(0, 40);
    frame->ClearResults();
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(grid->GetColSize(0), 180);
    grid->AppendRows(11);
    EXPECT_EQ(grid->GetCellValue(10, 0), "");
}

TEST_F(MainWindow, AboutBoxWelcomesWithTheNotice) {
    // Records what the About box holds; Enter answers wxID_OK at once, so the modal box never
    // waits for a user and the test does not block.
    struct AboutHook : wxModalDialogHook {
        int Enter(wxDialog* dialog) override {
            auto* box = dynamic_cast<wxMessageDialog*>(dialog);
            if (box != nullptr) {
                message = box->GetMessage().ToStdString();
                caption = box->GetTitle().ToStdString();
                style = box->GetMessageDialogStyle();
                modal_parent = box->GetParent();
            }
            return wxID_OK;  // answered at once instead of shown
        }
        std::string message, caption;
        long style = 0;
        wxWindow* modal_parent = nullptr;
    } hook;
    // The hook must be registered before the About command is sent and unregistered right after,
    // so that only this box is caught.
    hook.Register();
    wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
    frame->ProcessWindowEvent(about);
    hook.Unregister();
    EXPECT_EQ(hook.caption, "About Ruvalis");
    // rfind with position 0 tests for a prefix; the next check needs more text after the welcome
    // line, and the text after the last newline must be the version line.
    EXPECT_EQ(hook.message.rfind("Welcome to Ruvalis\n", 0), 0u) << hook.message;
    EXPECT_GT(hook.message.size(), std::string("Welcome to Ruvalis\n").size());
    EXPECT_EQ(hook.message.substr(hook.message.rfind('\n') + 1), "Version " RUVALIS_VERSION);
    // Masking the button styles proves OK is the only button.
    EXPECT_EQ(hook.style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_TRUE(hook.style & wxICON_INFORMATION);
    EXPECT_EQ(hook.modal_parent, frame);
}

// No fixture here: the exit command destroys the frame itself. Waiting until the id no longer
// finds a window allows for destruction that happens after pending events, and an empty top-level
// list shows that no confirmation box was opened.
TEST(MainWindowClose, ExitCommandDestroysTheWindowWithoutAsking) {
    RuvalisFrame* frame = OpenMainWindow();
    wxWindowID id = frame->GetId();
    wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
    frame->ProcessWindowEvent(exit);
    EXPECT_TRUE(WaitUntil([id] { return wxWindow::FindWindowById(id) == nullptr; }));
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
}

// Runs the application's own start-up; it must leave exactly one top-level window, a shown
// RuvalisFrame at the fixed place and size. The test closes that frame itself, since no fixture
// owns it.
TEST(StreetApplication, OnInitOpensTheMainWindowShown) {
    ASSERT_TRUE(wxTheApp->CallOnInit());
    ProcessPending();
    ASSERT_EQ(wxTopLevelWindows.GetCount(), 1u);
    auto* frame = dynamic_cast<RuvalisFrame*>(wxTopLevelWindows.GetFirst()->GetData());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Ruvalis");
    EXPECT_EQ(frame->GetRect(), wxRect(20, 20, 650, 520));
    EXPECT_EQ(wxTheApp->OnExit(), 0);
    CloseWindow(frame);
}

}  // namespace
