// The generated layout and the artwork accessors, on a bare frame.
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/wx.h>

#include "app/Ruvalis_wdr.h"
#include "tests/support/gui_helpers.h"

namespace {

// One expected bitmap: the index passed to the accessor, whether the result should be valid, and
// the size it must have when it is.
struct Picture {
    unsigned index;
    bool valid;
    int width, height;
};

TEST(Artwork, BannersByIndex) {
    // Index 0 and the three named banner constants give 612 by 220 banners, while 4, 1000 and the
    // largest unsigned value give an invalid bitmap instead of failing some other way.
    const Picture banners[] = {
        {0, true, 612, 220},
        {ID_BITMAP_TOR, true, 612, 220},
        {ID_BITMAP_VAN, true, 612, 220},
        {ID_BITMAP_MTL, true, 612, 220},
        {4, false, 0, 0},
        {1000, false, 0, 0},
        {0xFFFFFFFFu, false, 0, 0},
    };
    for (const Picture& banner : banners) {
        const wxBitmap bitmap = RuvalisHeader(banner.index);
        // ASSERT stops at the first wrong validity, so the size check below is never made on a
        // bitmap that should not exist.
        ASSERT_EQ(bitmap.IsOk(), banner.valid) << banner.index;
        if (banner.valid) {
            EXPECT_EQ(bitmap.GetSize(), wxSize(banner.width, banner.height)) << banner.index;
        }
    }
    // Index 0 draws exactly the same pixels as ID_BITMAP_TOR. The named banners are compared only
    // as neighbours, TOR with VAN and VAN with MTL; TOR is never compared with MTL.
    EXPECT_EQ(PixelsOf(RuvalisHeader(0)), PixelsOf(RuvalisHeader(ID_BITMAP_TOR)));
    EXPECT_NE(PixelsOf(RuvalisHeader(ID_BITMAP_TOR)), PixelsOf(RuvalisHeader(ID_BITMAP_VAN)));
    EXPECT_NE(PixelsOf(RuvalisHeader(ID_BITMAP_VAN)), PixelsOf(RuvalisHeader(ID_BITMAP_MTL)));
}

// Only index 0 gives a button face; 1 fails, and so does 87, the face's own width.
TEST(Artwork, SearchButtonFace) {
    const wxBitmap face = SearchButton(0);
    ASSERT_TRUE(face.IsOk());
    EXPECT_EQ(face.GetSize(), wxSize(87, 35));
    const wxImage image = face.ConvertToImage();
    EXPECT_EQ(image.GetRed(0, 0), 255) << "white ground";
    EXPECT_EQ(image.GetRed(20, 8), 0xF5) << "light grey face";
    EXPECT_FALSE(SearchButton(1).IsOk());
    EXPECT_FALSE(SearchButton(87).IsOk());
}

TEST(Artwork, BannerGroundIsWhite) {
    const wxImage image = RuvalisHeader(ID_BITMAP_MTL).ConvertToImage();
    // Checks the four corners and a point on the top edge; the sum is 765 only when red, green and
    // blue are each 255.
    for (const wxPoint& at : {wxPoint(0, 0), wxPoint(611, 0), wxPoint(0, 219), wxPoint(300, 5)}) {
        EXPECT_EQ(image.GetRed(at.x, at.y) + image.GetGreen(at.x, at.y) + image.GetBlue(at.x, at.y),
                  3 * 255)
            << at.x << "," << at.y;
    }
}

// Each test gets a fresh frame and a 50 by 40 panel, so the panel's size before layout is known.
class Layout : public testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "layout");
        panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(50, 40));
    }
    void TearDown() override { CloseWindow(frame); }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

TEST_F(Layout, WithoutSetSizerNothingIsAttachedOrFitted) {
    // With the second flag false, the sizer is built and returned, but it is not attached and the
    // panel keeps its 50 by 40 size; the first flag has no effect on its own.
    wxSizer* top = Ruvalis(panel, true, false);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(panel->GetSizer(), nullptr);
    EXPECT_EQ(panel->GetSize(), wxSize(50, 40));
    // Nothing owns a sizer that was never attached, so the test deletes it itself.
    delete top;
}

TEST_F(Layout, SetSizerAloneAttachesWithoutFitting) {
    wxSizer* top = Ruvalis(panel, false, true);
    EXPECT_EQ(panel->GetSizer(), top);
    // No delete here: once SetSizer attaches the sizer, the panel owns it.
    EXPECT_EQ(panel->GetSize(), wxSize(50, 40));
}

TEST_F(Layout, BothFlagsAttachAndFit) {
    wxSizer* top = Ruvalis(panel, true, true);
    EXPECT_EQ(panel->GetSizer(), top);
    // Fitting sets both the panel's size and its minimum size to the sizer's minimum; the starting
    // size of 50 by 40 is gone.
    EXPECT_EQ(panel->GetSize(), top->GetMinSize());
    EXPECT_EQ(panel->GetMinSize(), top->GetMinSize());
}

// Every control starts with no text or items. The three combo boxes are read-only, yet they still
// take Enter like the street field.
TEST_F(Layout, ControlsAreCreatedEmptyWithTheirIdentifiersSizesAndStyles) {
    Ruvalis(panel, true, true);
    auto* street = dynamic_cast<wxTextCtrl*>(panel->FindWindow(ID_STREET_ENTRY));
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->GetValue(), "");
    EXPECT_EQ(street->GetSize().x, 225);
    EXPECT_TRUE(street->HasFlag(wxTE_PROCESS_ENTER));
    const int widths[] = {90, 40, 135};
    const int lists[] = {ID_TYPE_ENTRY, ID_DIR_ENTRY, ID_COMMUNITY_ENTRY};
    for (int i = 0; i < 3; ++i) {
        auto* list = dynamic_cast<wxComboBox*>(panel->FindWindow(lists[i]));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 0u);
        EXPECT_EQ(list->GetSize().x, widths[i]);
        EXPECT_TRUE(list->HasFlag(wxCB_READONLY));
        EXPECT_TRUE(list->HasFlag(wxTE_PROCESS_ENTER));
    }
    auto* button = dynamic_cast<wxBitmapButton*>(panel->FindWindow(ID_SEARCH));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSize(), wxSize(87, 35));
    EXPECT_EQ(PixelsOf(button->GetBitmapLabel()), PixelsOf(SearchButton(0)));
    auto* banner = dynamic_cast<wxStaticBitmap*>(panel->FindWindow(ID_STATICBITMAP));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetSize(), wxSize(612, 220));
    EXPECT_EQ(PixelsOf(banner->GetBitmap()), PixelsOf(RuvalisHeader(0)));

    auto* grid = dynamic_cast<wxGrid*>(panel->FindWindow(ID_RESULT_GRID));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetSize(), wxSize(600, 150));
    EXPECT_EQ(grid->GetNumberRows(), 10);
    EXPECT_EQ(grid->GetNumberCols(), 4);
    // Clicks select whole rows. The grid has 10 rows and 4 columns before any search fills it.
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectRows);
    EXPECT_TRUE(grid->IsEditable());
    EXPECT_EQ(grid->GetFont().GetPointSize(), 12);
}

// GetChildren lists the windows in creation order, which wx also uses as the tab order. The static
// text, the banner and the static boxes are left out of the expected list.
TEST_F(Layout, TabOrderFollowsCreationOrder) {
    Ruvalis(panel, true, true);
    std::vector<int> ids;
    for (wxWindow* child : panel->GetChildren()) {
        if (child->GetId() != ID_TEXT && child->GetId() != ID_STATICBITMAP &&
            dynamic_cast<wxStaticBox*>(child) == nullptr) {
            ids.push_back(child->GetId());
        }
    }
    EXPECT_EQ(ids, (std::vector<int>{ID_STREET_ENTRY, ID_TYPE_ENTRY, ID_DIR_ENTRY,
                                     ID_COMMUNITY_ENTRY, ID_SEARCH, ID_RESULT_GRID}));
}

}  // namespace
