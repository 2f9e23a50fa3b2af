// The window as people meet it on a desktop: the keyboard's path through the
// controls, the keypad's Enter, the grid's cells, text that must not be cut,
// and the pictures for screens scaled to 200%.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/wx.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/CellRenderer.h"
#include "app/NativeControls.h"
#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "tests/support/gtk_render.h"
#include "tests/support/gtk_warnings.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/stdout_capture.h"

namespace {

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// The pixels of a rectangle of the picture for which `counts` holds.
int PixelsWhere(const wxImage& image, const wxRect& area,
                const std::function<bool(const wxImage::RGBValue&)>& counts) {
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            count += counts({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
        }
    }
    return count;
}

// Pixels dark enough to be text, within a rectangle of the picture.
int DarkPixels(const wxImage& image, const wxRect& area) {
    return PixelsWhere(image, area, [](const wxImage::RGBValue& pixel) {
        return pixel.red + pixel.green + pixel.blue < 3 * 96;
    });
}

// The pixels of a painted cell that differ from its background, which its
// top left pixel shows in any theme.
int Marked(const wxImage& cell) {
    const wxImage::RGBValue background(cell.GetRed(0, 0), cell.GetGreen(0, 0), cell.GetBlue(0, 0));
    return PixelsWhere(cell, wxRect(cell.GetSize()), [&background](const wxImage::RGBValue& pixel) {
        return pixel.red != background.red || pixel.green != background.green ||
               pixel.blue != background.blue;
    });
}

// A cell as a renderer paints it, alone on a bitmap of the cell's size.
wxBitmap PaintedCell(wxGrid* grid, wxGridCellRenderer* renderer, int row, int col, bool selected) {
    wxBitmap bitmap(grid->GetColSize(col), grid->GetRowSize(row));
    wxMemoryDC dc(bitmap);
    const wxGridCellAttrPtr attr = grid->GetOrCreateCellAttrPtr(row, col);
    renderer->Draw(*grid, *attr, dc, wxRect(bitmap.GetSize()), row, col, selected);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        frame = OpenMainWindow();
        ActivateWindow(frame);
        street = Find<wxTextCtrl>(ID_STREET_ENTRY);
        type = Find<wxComboBox>(ID_TYPE_ENTRY);
        direction = Find<wxComboBox>(ID_DIR_ENTRY);
        community = Find<wxComboBox>(ID_COMMUNITY_ENTRY);
        button = Find<wxBitmapButton>(ID_SEARCH);
        grid = Find<wxGrid>(ID_RESULT_GRID);
    }
    void TearDown() override { CloseWindow(frame); }

    template <typename Control>
    Control* Find(int id) {
        return dynamic_cast<Control*>(frame->FindWindow(id));
    }

    // The control of the window that has the keyboard: the grid for its cells.
    wxWindow* Focused() {
        wxWindow* focus = wxWindow::FindFocus();
        return focus != nullptr && grid->IsDescendant(focus) ? grid : focus;
    }

    void Search() {
        wxCommandEvent click(wxEVT_BUTTON, ID_SEARCH);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    RuvalisFrame* frame = nullptr;
    wxTextCtrl* street = nullptr;
    wxComboBox* type = nullptr;
    wxComboBox* direction = nullptr;
    wxComboBox* community = nullptr;
    wxBitmapButton* button = nullptr;
    wxGrid* grid = nullptr;
};

TEST_F(Desktop, TabVisitsEachControlOnceAndLeavesTheGridForTheStreetField) {
    FocusOn(street);
    const std::vector<wxWindow*> expected = {type, direction, community, button, grid, street};
    for (wxWindow* next : expected) {
        PressKey(WXK_TAB);
        ASSERT_EQ(Focused(), next)
            << "after Tab, " << next->GetClassInfo()->GetClassName() << " should have the keyboard";
    }
}

TEST_F(Desktop, TabAndShiftTabLeaveTheGridFromAnyCell) {
    Search();
    for (int col : {0, 2, 3}) {
        FocusOn(grid->GetGridWindow());  // where a click on a cell puts the keyboard
        grid->SetGridCursor(4, col);
        PressKey(WXK_TAB, wxMOD_SHIFT);
        EXPECT_EQ(Focused(), button) << "from column " << col;
        FocusOn(grid->GetGridWindow());
        grid->SetGridCursor(4, col);
        PressKey(WXK_TAB);
        EXPECT_EQ(Focused(), street) << "from column " << col;
    }
}

TEST_F(Desktop, KeypadEnterInEachSearchFieldRunsExactlyOneSearch) {
    street->ChangeValue("alb");
    for (wxWindow* field : std::vector<wxWindow*>{street, type, direction, community}) {
        FocusOn(field);
        ASSERT_EQ(Focused(), field);
        const std::string printed = PrintedBy([] { PressKey(WXK_NUMPAD_ENTER); });
        EXPECT_EQ(Occurrences(printed, "[ALBATROS, RUE] [48] [M]\n"), 1)
            << field->GetClassInfo()->GetClassName() << " " << field->GetId();
    }
}

TEST_F(Desktop, ATooLongCellEndsInAnEllipsisAndItsEditorShowsItWhole) {
    Search();
    const int baie = 3;  // BAIE-DES-VENTS, page "126,132,M,N-13", no grid reference
    ASSERT_EQ(grid->GetCellValue(baie, 1), "126,132,M,N-13");
    for (int col = 0; col < grid->GetNumberCols(); ++col) {
        const wxGridFitMode fit = grid->GetCellFitMode(baie, col);
        EXPECT_EQ(fit.GetEllipsizeMode(), wxELLIPSIZE_END) << "column " << col;
        EXPECT_FALSE(fit.IsOverflow()) << "column " << col;
    }
    ASSERT_TRUE(OpenCellEditor(grid, baie, 1));
    wxGridCellEditor* editor = grid->GetCellEditor(baie, 1);
    EXPECT_EQ(editor->GetValue(), "126,132,M,N-13");
    editor->DecRef();
    grid->DisableCellEditControl();
}

// The toolkit shows a window moved into another only once it is idle, and
// the grid moves its editor back into its cell window each time it opens it:
// a scroll before then (a wheel turned at once) moved a hidden editor, which
// GTK answers with a critical warning.
TEST_F(Desktop, TheGridScrollsRightAfterItsEditorOpensAgain) {
    Search();
    ASSERT_TRUE(OpenCellEditor(grid, 0, 0));
    grid->DisableCellEditControl();
    ProcessPending();

    ToolkitWarnings warnings;
    grid->EnableCellEditControl();
    grid->Scroll(0, 3);
    ProcessPending();
    grid->Scroll(0, 0);
    ProcessPending();
    EXPECT_EQ(warnings.Text(), "");
    EXPECT_TRUE(grid->IsCellEditControlShown());
    grid->DisableCellEditControl();
}

TEST_F(Desktop, EveryColumnLabelFitsItsColumnInTheLargestFontThatDoes) {
    const int clear = 6;  // the pixels a label keeps clear of its column's edges, both sides
    // The room left beside the label that has least of it.
    const auto tightest_room = [this](const wxFont& font) {
        int room = grid->GetColSize(0);
        for (int col = 0; col < grid->GetNumberCols(); ++col) {
            int width = 0, height = 0;
            grid->GetTextExtent(grid->GetColLabelValue(col), &width, &height, nullptr, nullptr,
                                &font);
            room = std::min(room, grid->GetColSize(col) - width);
        }
        return room;
    };
    const wxFont font = grid->GetLabelFont();
    EXPECT_GE(tightest_room(font), clear) << "at " << font.GetFractionalPointSize() << " points";
    // Half a point larger, one label would not fit; unless the labels are as
    // large as the toolkit's own label font.
    const double own = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFractionalPointSize();
    if (font.GetFractionalPointSize() < own) {
        wxFont larger = font;
        larger.SetFractionalPointSize(std::min(own, font.GetFractionalPointSize() + 0.5));
        EXPECT_LT(tightest_room(larger), clear)
            << "at " << larger.GetFractionalPointSize() << " points";
    }
}

// The grid's renderer paints an empty cell as its background alone, to spare
// measuring an ellipsis for it; the window must look no different for it,
// whether the cell is empty in the index or emptied in its editor.
TEST_F(Desktop, EachCellLooksAsTheToolkitsTextRendererPaintsIt) {
    struct Cell {
        int row, col;
        bool selected;
        bool empty;
    };
    const int baie = 3;  // BAIE-DES-VENTS has no grid reference
    const Cell before_search[] = {{0, 0, false, true}, {9, 3, true, true}, {1, 1, false, false}};
    const Cell after_search[] = {{baie, 2, false, true},
                                 {baie, 2, true, true},
                                 {baie, 0, false, false},
                                 {baie, 0, true, false},
                                 {baie, 1, false, true}};
    const wxGridCellRendererPtr toolkit(new wxGridCellStringRenderer);
    const auto check = [&](const Cell& cell) {
        SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.col
                                        << (cell.selected ? " selected" : ""));
        ASSERT_EQ(grid->GetCellValue(cell.row, cell.col).empty(), cell.empty);
        const wxGridCellRendererPtr ours(grid->GetCellRenderer(cell.row, cell.col));
        ASSERT_NE(dynamic_cast<CellRenderer*>(ours.get()), nullptr);
        const wxBitmap painted = PaintedCell(grid, ours.get(), cell.row, cell.col, cell.selected);
        EXPECT_EQ(Marked(painted.ConvertToImage()) > 0, !cell.empty);
        EXPECT_EQ(PixelsOf(painted),
                  PixelsOf(PaintedCell(grid, toolkit.get(), cell.row, cell.col, cell.selected)));
    };
    grid->SetCellValue(1, 1, "X");  // typed into an empty row's cell editor
    for (const Cell& cell : before_search) {
        check(cell);
    }
    Search();
    grid->SetCellValue(baie, 1, "");  // a page number erased in its cell editor
    for (const Cell& cell : after_search) {
        check(cell);
    }
}

// Each list keeps the size it was made with, so that showing the window does
// not measure every item; it must still be the size the layout and the
// toolkit give it now, styled and filled.
TEST_F(Desktop, EachListHasTheLayoutsWidthAndTheToolkitsHeight) {
    const int widths[] = {90, 40, 135};
    wxComboBox* const lists[] = {type, direction, community};
    for (int i = 0; i < 3; ++i) {
        lists[i]->InvalidateBestSize();
        EXPECT_EQ(lists[i]->GetSize(), wxSize(widths[i], lists[i]->GetBestSize().y))
            << lists[i]->GetId();
    }
}

// The direction list is 40 pixels wide; GTK's padding used to leave its
// text no room at all, so a chosen direction narrowed every search unseen.
TEST_F(Desktop, TheDirectionListShowsItsLetter) {
    direction->SetSelection(1);  // N
    ProcessPending();
    const wxImage drawn = RenderedControl(direction);
    ASSERT_TRUE(drawn.IsOk());
    // The text sits left of the arrow button, which takes at most half.
    const wxRect text_area(0, 0, drawn.GetWidth() / 2, drawn.GetHeight());
    EXPECT_GT(DarkPixels(drawn, text_area), 10) << "no letter in the direction list";
}

TEST_F(Desktop, TheSearchButtonShowsItsWholeFace) {
    const wxImage drawn = RenderedControl(button);
    const wxImage face = SearchButton(0).ConvertToImage();
    ASSERT_EQ(drawn.GetSize(), face.GetSize());
    int same = 0;
    for (int y = 0; y < face.GetHeight(); ++y) {
        for (int x = 0; x < face.GetWidth(); ++x) {
            same += drawn.GetRed(x, y) == face.GetRed(x, y) &&
                    drawn.GetGreen(x, y) == face.GetGreen(x, y) &&
                    drawn.GetBlue(x, y) == face.GetBlue(x, y);
        }
    }
    EXPECT_GT(same, face.GetWidth() * face.GetHeight() * 95 / 100);
}

TEST_F(Desktop, EachListPopsUpAScrolledListThatShowsItsLongestItemWholeOnTheScreen) {
    const wxSize screen = wxGetDisplaySize();
    for (wxComboBox* list : {type, direction, community}) {
        EXPECT_TRUE(PopsUpAList(list)) << list->GetId();
        int widest = 0;
        for (unsigned i = 0; i < list->GetCount(); ++i) {
            widest = std::max(widest, list->GetTextExtent(list->GetString(i)).x);
        }
        list->Popup();
        // GTK fits the popup to the screen once it has been shown.
        WaitUntil(
            [list, screen] { return PopupSize(list).y > 0 && PopupSize(list).y <= screen.y; });
        const wxSize shown = PopupSize(list);
        list->Dismiss();
        WaitUntil([list] { return PopupSize(list).y == 0; });
        EXPECT_GE(shown.x, widest) << list->GetId();
        EXPECT_GT(shown.y, 0) << list->GetId();
        EXPECT_LE(shown.y, screen.y) << list->GetId();
    }
}

TEST_F(Desktop, ReadOnlyListsShowNoCaret) {
    for (wxComboBox* list : {type, direction, community}) {
        EXPECT_TRUE(HidesCaret(list)) << list->GetId();
    }
}

// The style sheet parses without an error, and it changes the program's own
// lists only: another combo box keeps the toolkit's look.
TEST_F(Desktop, TheStyleSheetAppliesToTheProgramsOwnListsOnly) {
    EXPECT_TRUE(FitDropDownList(type));
    EXPECT_TRUE(FitButtonFace(button));
    wxComboBox* other = new wxComboBox(frame->GetChildren()[0], wxID_ANY, "", wxDefaultPosition,
                                       wxDefaultSize, 0, nullptr, wxCB_READONLY);
    other->Append("an item");
    ProcessPending();
    EXPECT_FALSE(PopsUpAList(other));
    EXPECT_FALSE(HidesCaret(other));
    other->Destroy();
}

// The pictures the window shows, drawn again at 2x, not enlarged from 1x.
TEST(Artwork, TheMontrealBannerAndTheButtonFaceHaveA2xDrawing) {
    struct Picture {
        wxBitmapBundle bundle;
        wxBitmap at_1x;
    };
    const Picture pictures[] = {
        {RuvalisHeaderBundle(ID_BITMAP_MTL), RuvalisHeader(ID_BITMAP_MTL)},
        {SearchButtonBundle(ID_FACE_EN), SearchButton(0)},
        {SearchButtonBundle(ID_FACE_FR), SearchButtonBundle(ID_FACE_FR).GetBitmap(wxSize(87, 35))},
    };
    for (const Picture& picture : pictures) {
        const wxSize size = picture.at_1x.GetSize();
        EXPECT_EQ(picture.bundle.GetDefaultSize(), size);
        EXPECT_EQ(PixelsOf(picture.bundle.GetBitmap(size)), PixelsOf(picture.at_1x));
        const wxBitmap at_2x = picture.bundle.GetBitmap(2 * size);
        ASSERT_EQ(at_2x.GetSize(), 2 * size);
        const wxImage enlarged =
            picture.at_1x.ConvertToImage().Scale(2 * size.x, 2 * size.y, wxIMAGE_QUALITY_NEAREST);
        EXPECT_NE(PixelsOf(at_2x), PixelsOf(wxBitmap(enlarged)));
    }
    EXPECT_NE(PixelsOf(SearchButtonBundle(ID_FACE_FR).GetBitmap(wxSize(87, 35))),
              PixelsOf(SearchButton(0)));
    EXPECT_FALSE(SearchButtonBundle(ID_FACE_FR + 1).IsOk());
}

// Every banner's texts stay left of the magnifying glass.
TEST(Artwork, BannerTextsStayLeftOfTheGlass) {
    for (unsigned index : {ID_BITMAP_TOR, ID_BITMAP_VAN, ID_BITMAP_MTL}) {
        const wxImage banner = RuvalisHeader(index).ConvertToImage();
        // Below the lens and left of the handle, where only a text that ran
        // too long would draw.
        EXPECT_EQ(DarkPixels(banner, wxRect(400, 140, 40, 30)), 0) << "banner " << index;
    }
}

}  // namespace
