// The search pass in the main window, over the made-up index: which keys and
// clicks run it, and what it leaves in the grid and on standard output. Keys
// are real key presses sent through the X server, so they take the
// toolkit's own path.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/uiaction.h>
#include <wx/wx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/stdout_capture.h"

namespace {

// Drives the main window over the made-up index. Each test opens a RuvalisFrame, looks up the
// street entry and result grid by id, and checks what a search puts in the grid and prints to
// standard output. Searches start three ways: a button event sent straight to the handler in
// Search, real key presses through PressKey, and a simulated mouse click. PrintedBy captures what
// each one writes. ControlSpy counts the key and text-enter events a control receives, so the
// Return test can check that the key never reaches the focused control. The tests expect at least
// ten grid rows, padded with empty ones.
const std::string albatros_line = "[ALBATROS, RUE] [48] [M]\n";
// One row as the grid shows it: name, page, grid reference and the community's full name, while
// the printed line gives name, page and code.
const std::vector<std::string> albatros_row = {"ALBATROS, RUE", "48", "F-15", "Montreal"};

// Counts how many times a string occurs in a text.
int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    // Restarting the search at at + 1 counts overlapping occurrences too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

class SearchWindow : public testing::Test {
protected:
    void SetUp() override {
        frame = OpenMainWindow();
        street = dynamic_cast<wxTextCtrl*>(frame->FindWindow(ID_STREET_ENTRY));
        grid = dynamic_cast<wxGrid*>(frame->FindWindow(ID_RESULT_GRID));
        ActivateWindow(frame);
    }
    void TearDown() override { CloseWindow(frame); }

    void Press(int key) { PressKey(key); }

    // Runs one search by sending the search button's click.
    void Search() {
        // ProcessEvent runs the button's handler at once, so the search is over when Search
        // returns, with no mouse or focus involved.
        wxCommandEvent click(wxEVT_BUTTON, ID_SEARCH);
        click.SetEventObject(frame->FindWindow(ID_SEARCH));
        frame->FindWindow(ID_SEARCH)->GetEventHandler()->ProcessEvent(click);
    }

    std::vector<std::string> Row(int row) { return GridRow(grid, row); }

    // Counts rows whose four cells are all empty, the padding left below the matches.
    int EmptyRows() {
        int empty = 0;
        for (int row = 0; row < grid->GetNumberRows(); ++row) {
            empty += Row(row) == std::vector<std::string>(4, "");
        }
        return empty;
    }

    RuvalisFrame* frame = nullptr;
    wxTextCtrl* street = nullptr;
    wxGrid* grid = nullptr;
    wxUIActionSimulator simulator;
};

// Counts the key and text-enter events that reach a control.
struct ControlSpy {
    // Both KEY_DOWN and CHAR are counted, so a key seen at either stage shows up; Skip lets each
    // event carry on to the control as usual.
    explicit ControlSpy(wxWindow* control) : window(control) {
        window->Bind(wxEVT_KEY_DOWN, &ControlSpy::OnKey, this);
        window->Bind(wxEVT_CHAR, &ControlSpy::OnKey, this);
        window->Bind(wxEVT_TEXT_ENTER, &ControlSpy::OnEnter, this);
    }
    // The spy lives on the stack for one pass of a loop while its control outlives it, so its
    // handlers are unbound here.
    ~ControlSpy() {
        window->Unbind(wxEVT_KEY_DOWN, &ControlSpy::OnKey, this);
        window->Unbind(wxEVT_CHAR, &ControlSpy::OnKey, this);
        window->Unbind(wxEVT_TEXT_ENTER, &ControlSpy::OnEnter, this);
    }
    void OnKey(wxKeyEvent& event) {
        ++keys;
        event.Skip();
    }
    void OnEnter(wxCommandEvent& event) {
        ++enters;
        event.Skip();
    }
    wxWindow* window;
    int keys = 0;
    int enters = 0;
};

TEST_F(SearchWindow, ReturnInEachControlRunsExactlyOneSearchAndGoesNoFurther) {
    street->ChangeValue("alb");
    // Focus moves through every control, the button and grid included; each Return must print the
    // ALBATROS line once and reach none of the spy's handlers.
    for (int id : {ID_STREET_ENTRY, ID_TYPE_ENTRY, ID_DIR_ENTRY, ID_COMMUNITY_ENTRY, ID_SEARCH,
                   ID_RESULT_GRID}) {
        wxWindow* control = frame->FindWindow(id);
        FocusOn(control);
        ASSERT_EQ(wxWindow::FindFocus(), control) << id;
        // The grid takes its keys in the window that draws its cells.
        wxWindow* receiver = id == ID_RESULT_GRID ? grid->GetGridWindow() : control;
        ControlSpy spy(receiver);
        const std::string printed = PrintedBy([&] { Press(WXK_RETURN); });
        EXPECT_EQ(Occurrences(printed, albatros_line), 1) << "control " << id;
        EXPECT_EQ(spy.keys, 0) << "control " << id << " got the Return key";
        EXPECT_EQ(spy.enters, 0) << "control " << id;
    }
    // The entry still reads alb, so Return inserted nothing into it.
    EXPECT_EQ(street->GetValue(), "alb");
}

TEST_F(SearchWindow, OtherKeysGoToTheFieldAndRunNothing) {
    FocusOn(street);
    const std::string printed = PrintedBy([&] {
        // Letters and Tab only edit the field and move focus, so nothing prints and the grid keeps
        // its ten empty rows.
        for (int key : {int('a'), int('t'), int('l'), int('a'), int('s'), int(WXK_TAB)}) {
            Press(key);
        }
    });
    EXPECT_EQ(street->GetValue(), "atlas");
    EXPECT_EQ(printed, "");
    EXPECT_EQ(EmptyRows(), 10);
}

TEST_F(SearchWindow, ClickingTheSearchButtonRunsOneSearch) {
    street->ChangeValue("alb");
    wxWindow* button = frame->FindWindow(ID_SEARCH);
    // The pointer is placed inside the button, measured from its top-left corner on screen;
    // WaitFor holds until the toolkit delivers the button event.
    simulator.MouseMove(button->GetScreenPosition() + wxPoint(43, 17));
    EventCounter clicked(wxEVT_BUTTON);
    const std::string printed = PrintedBy([&] {
        simulator.MouseClick();
        clicked.WaitFor();
    });
    EXPECT_EQ(Occurrences(printed, albatros_line), 1);
}

TEST_F(SearchWindow, OneMatchGivesOneRowAndNineEmptyOnes) {
    street->ChangeValue("alb");
    const std::string printed = PrintedBy([&] { Search(); });
    // A single match still leaves ten rows: the match and nine empty ones.
    ASSERT_EQ(grid->GetNumberRows(), 10);
    EXPECT_EQ(Row(0), albatros_row);
    EXPECT_EQ(EmptyRows(), 9);
    EXPECT_EQ(printed, albatros_line);
}

TEST_F(SearchWindow, NoMatchLeavesTenEmptyRowsAndPrintsNothing) {
    street->ChangeValue("alb");
    Search();
    // The first search fills a row, so this one shows that rows are cleared, not just left as they
    // were.
    street->ChangeValue("no such street");
    const std::string printed = PrintedBy([&] { Search(); });
    EXPECT_EQ(grid->GetNumberRows(), 10);
    EXPECT_EQ(EmptyRows(), 10);
    EXPECT_EQ(printed, "");
}

TEST_F(SearchWindow, EveryListedRowWritesItsLineAndManyMatchesLeaveNoEmptyRow) {
    // With no criteria, all fifteen records of the made-up index are listed, more than ten, so
    // there is no padding; CEDRES, RUE DES appears three times.
    const std::string text = PrintedBy([&] { Search(); });
    ASSERT_EQ(grid->GetNumberRows(), 15);
    EXPECT_EQ(EmptyRows(), 0);
    EXPECT_EQ(Occurrences(text, "\n"), 15);
    EXPECT_EQ(text.rfind("[100e AV. E.] [11] [BL]\n", 0), 0u);
    EXPECT_EQ(Occurrences(text, "[CEDRES, RUE DES] [38] [LA]\n"), 3);
    const std::string last = "[ZEPHYR, RUE DU] [39] [LA]\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    // The second cell shows the page field as the index stores it, and the empty third cell is a
    // record with no grid reference.
    EXPECT_EQ(Row(3), (std::vector<std::string>{"BAIE-DES-VENTS, RUE DE LA", "126,132,M,N-13", "",
                                                "Saint-Bruno-de-Montarville"}));
}

TEST_F(SearchWindow, ListsChooseTypeDirectionAndCommunity) {
    auto* type = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_TYPE_ENTRY));
    auto* direction = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_DIR_ENTRY));
    auto* community = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_COMMUNITY_ENTRY));
    type->SetSelection(2);        // AVENUE
    community->SetSelection(80);  // Westmount
    // Type AVENUE and community Westmount together leave one record.
    EXPECT_EQ(PrintedBy([&] { Search(); }), "[BELVEDERE AVE.] [90] [WE]\n");
    // Position 0 is each list's empty item, which leaves type and community open again.
    type->SetSelection(0);
    community->SetSelection(0);
    direction->SetSelection(1);  // N
    // "10" with direction N finds only 10e AV. N, shown with its community's full name.
    street->ChangeValue("10");
    Search();
    EXPECT_EQ(Row(0), (std::vector<std::string>{"10e AV. N", "29", "D-6", "Terrasse-Vaudreuil"}));
    EXPECT_EQ(EmptyRows(), 9);
}

TEST_F(SearchWindow, DraggedColumnWidthsReturnAtTheNextSearch) {
    grid->SetColSize(0, 320);
    grid->SetColSize(3, 20);
    // A search sets the columns back to fixed widths, whatever the user dragged.
    Search();
    EXPECT_EQ(grid->GetColSize(0), 180);
    EXPECT_EQ(grid->GetColSize(3), 150);
}

TEST_F(SearchWindow, EditedCellsLastUntilTheNextSearch) {
    street->ChangeValue("alb");
    Search();
    // Cells can be edited, but the next search rewrites them from the index.
    grid->SetCellValue(0, 1, "49");
    EXPECT_EQ(grid->GetCellValue(0, 1), "49");  // the page of ALBATROS, RUE is 48
    Search();
    EXPECT_EQ(grid->GetCellValue(0, 1), "48");
}

// Return while a cell's editor is open searches like Return anywhere else;
// the rows under the editor go, and the editor with them.
TEST_F(SearchWindow, ReturnWhileEditingACellRunsOneSearch) {
    // A full search gives fifteen rows, so row 5 exists for the editor to open on.
    Search();
    ASSERT_TRUE(OpenCellEditor(grid, 5, 0));
    Press('x');
    street->ChangeValue("alb");
    // Return with the editor open must run one search; the rows are rebuilt and the editor goes
    // with them.
    const std::string printed = PrintedBy([&] { Press(WXK_RETURN); });
    EXPECT_EQ(printed, albatros_line);
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(Row(0), albatros_row);
    EXPECT_EQ(EmptyRows(), 9);
}

TEST_F(SearchWindow, EachSearchShowsItsFirstRow) {
    Search();
    // Scroll to the last of the fifteen rows, then search; ProcessPending lets the grid apply each
    // change before the view start is read.
    grid->MakeCellVisible(14, 0);
    ProcessPending();
    street->ChangeValue("zephyr");
    Search();
    ProcessPending();
    int x = 0, y = 0;
    grid->GetViewStart(&x, &y);
    EXPECT_EQ(y, 0);
}

// What a user can put into the controls: nothing crashes or stalls, text
// without an ASCII form lists nothing, and the lists at their empty item or
// at no selection leave their criterion open.
TEST_F(SearchWindow, BadInputTableEndsSoundly) {
    auto* type = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_TYPE_ENTRY));
    auto* direction = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_DIR_ENTRY));
    auto* community = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_COMMUNITY_ENTRY));
    std::string chinese;
    for (int i = 0; i < 2000; ++i) {
        chinese += "街道";
    }
    struct Case {
        const char* what;
        wxString street;
        int type, community;  // list positions; -1 for no selection
        wxString direction;   // put into the read-only list as a program could
        int rows;             // listed records
        std::string first;    // the first row's street name
    };
    // rows is the number of lines printed; with fifteen listed, max(10 - rows, 0) expects no empty
    // row.
    const Case cases[] = {
        {"100,000 characters pasted", wxString(100000, 'a'), -1, -1, "", 0, ""},
        {"the pasted text after a real name", "albatros" + wxString(100000, ' '), -1, -1, "", 0,
         ""},
        {"a tab", "alba\ttros", -1, -1, "", 0, ""},
        {"a newline", "albatros\n", -1, -1, "", 0, ""},
        {"control characters", wxString::FromUTF8("\x01\x02\x1B\x7F"), -1, -1, "", 0, ""},
        {"emoji", wxString::FromUTF8("\xF0\x9F\x99\x82 alb"), -1, -1, "", 0, ""},
        {"CJK", wxString::FromUTF8(chinese), -1, -1, "", 0, ""},
        {"an accent typed alone", wxString::FromUTF8("\xCC\x81"), -1, -1, "", 0, ""},
        {"accents fold", wxString::FromUTF8("\xC3\xA0lbatros"), -1, -1, "", 1, "ALBATROS, RUE"},
        {"direction of several characters", "100", -1, -1, "EST", 1, "100e AV. E."},
        {"direction lower case", "100", -1, -1, "est", 0, ""},
        {"every list at its empty item", "alb", 0, 0, "", 1, "ALBATROS, RUE"},
        {"every list at no selection", "alb", -1, -1, "", 1, "ALBATROS, RUE"},
        {"all empty, lists at the empty item", "", 0, 0, "", 15, "100e AV. E."},
    };
    for (const Case& c : cases) {
        street->ChangeValue(c.street);
        type->SetSelection(c.type);
        community->SetSelection(c.community);
        // The direction's selection is cleared before ChangeValue, so the text set next, including
        // values not in the list, is the direction the search reads; "EST" finds a record and
        // "est" does not.
        direction->SetSelection(wxNOT_FOUND);
        direction->ChangeValue(c.direction);
        const std::string printed = PrintedBy([&] { Search(); });
        EXPECT_EQ(Occurrences(printed, "\n"), c.rows) << c.what;
        // The grid grows past ten rows only when more records are listed, hence max(rows, 10).
        EXPECT_EQ(grid->GetNumberRows(), std::max(c.rows, 10)) << c.what;
        EXPECT_EQ(EmptyRows(), std::max(10 - c.rows, 0)) << c.what;
        EXPECT_EQ(Row(0)[0], c.first) << c.what;
    }
}

}  // namespace
