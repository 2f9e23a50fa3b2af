// Layout of the main window, in the manner of a dialog editor's output: one
// function that creates the controls in traversal order and places them with
// sizers, and the accessors that turn the compiled-in pictures into bitmaps.
#include "app/Ruvalis_wdr.h"

#include <wx/grid.h>

#include "app/ResultTable.h"

namespace {

const int BANNER_WIDTH = 612;
const int BANNER_HEIGHT = 220;
const int BUTTON_WIDTH = 87;
const int BUTTON_HEIGHT = 35;

// Wraps raw RGB pixels in an image that uses them in place and converts it
// once to a bitmap at the screen's depth.
wxBitmap PictureBitmap(const unsigned char* rgb, int width, int height) {
    // static_data: the image neither copies nor frees the constant pixels,
    // and only reads them.
    wxImage image(width, height, const_cast<unsigned char*>(rgb), true);
    return wxBitmap(image, -1);
}

// A picture with a drawing of it at twice the size, for screens scaled to
// 200%. The 2x pixels are converted only when such a screen asks for them:
// converting them at every start cost 6 ms of the window's start-up.
class TwoScales : public wxBitmapBundleImpl {
public:
    TwoScales(const wxBitmap& at_1x, const unsigned char* rgb_2x) : m_1x(at_1x), m_rgb_2x(rgb_2x) {}

    wxSize GetDefaultSize() const override { return m_1x.GetSize(); }

    wxSize GetPreferredBitmapSizeAtScale(double scale) const override {
        return DoGetPreferredSize(scale);
    }

    wxBitmap GetBitmap(const wxSize& size) override {
        if (size == GetDefaultSize()) {
            return m_1x;
        }
        if (!m_2x.IsOk()) {
            m_2x = PictureBitmap(m_rgb_2x, 2 * GetDefaultSize().x, 2 * GetDefaultSize().y);
        }
        if (size == m_2x.GetSize()) {
            return m_2x;
        }
        // Another size: scaled from the nearer drawing.
        wxImage image = (size.x > GetDefaultSize().x ? m_2x : m_1x).ConvertToImage();
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        return wxBitmap(image);
    }

protected:
    double GetNextAvailableScale(size_t& i) const override {
        const double scales[] = {1.0, 2.0};
        return i < 2 ? scales[i++] : 0.0;
    }

private:
    wxBitmap m_1x;
    wxBitmap m_2x;
    const unsigned char* m_rgb_2x;
};

}  // namespace

wxSizer* Ruvalis(wxWindow* parent, bool call_fit, bool set_sizer) {
    wxBoxSizer* item0 = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* item1 = new wxBoxSizer(wxHORIZONTAL);

    wxStaticBitmap* item2 =
        new wxStaticBitmap(parent, ID_STATICBITMAP, RuvalisHeader(0), wxDefaultPosition,
                           wxSize(BANNER_WIDTH, BANNER_HEIGHT), 0);
    item1->Add(item2, 0, wxALIGN_CENTER | wxALL, 5);

    item0->Add(item1, 0, wxALIGN_CENTER | wxALL, 5);

    wxFlexGridSizer* item3 = new wxFlexGridSizer(5, 0, 0);

    wxStaticText* item4 =
        new wxStaticText(parent, ID_TEXT, _("Street Name"), wxDefaultPosition, wxDefaultSize, 0);
    item3->Add(item4, 0, wxALIGN_CENTER, 0);

    wxStaticText* item5 =
        new wxStaticText(parent, ID_TEXT, _("Type"), wxDefaultPosition, wxDefaultSize, 0);
    item3->Add(item5, 0, wxALIGN_CENTER, 0);

    wxStaticText* item6 =
        // TRANSLATORS: the caption above the direction list (N, S, E, O),
        // which is 40 pixels wide: keep it as short.
        new wxStaticText(parent, ID_TEXT, _("Dir"), wxDefaultPosition, wxDefaultSize, 0);
    item3->Add(item6, 0, wxALIGN_CENTER, 0);

    wxStaticText* item7 =
        new wxStaticText(parent, ID_TEXT, _("Community"), wxDefaultPosition, wxDefaultSize, 0);
    item3->Add(item7, 0, wxALIGN_CENTER, 0);

    item3->Add(20, 2, 0, wxALIGN_CENTER, 0);

    wxTextCtrl* item8 = new wxTextCtrl(parent, ID_STREET_ENTRY, wxEmptyString, wxDefaultPosition,
                                       wxSize(225, -1), wxTE_PROCESS_ENTER);
    item3->Add(item8, 0, wxALIGN_CENTER | wxALL, 5);

    const long listStyle = wxCB_DROPDOWN | wxCB_READONLY | wxTE_PROCESS_ENTER;

    wxComboBox* item9 = new wxComboBox(parent, ID_TYPE_ENTRY, wxEmptyString, wxDefaultPosition,
                                       wxSize(90, -1), 0, nullptr, listStyle);
    item3->Add(item9, 0, wxALIGN_CENTER | wxALL, 5);

    wxComboBox* item10 = new wxComboBox(parent, ID_DIR_ENTRY, wxEmptyString, wxDefaultPosition,
                                        wxSize(40, -1), 0, nullptr, listStyle);
    item3->Add(item10, 0, wxALIGN_CENTER | wxALL, 5);

    wxComboBox* item11 = new wxComboBox(parent, ID_COMMUNITY_ENTRY, wxEmptyString,
                                        wxDefaultPosition, wxSize(135, -1), 0, nullptr, listStyle);
    item3->Add(item11, 0, wxALIGN_CENTER | wxALL, 5);

    wxBitmapButton* item12 =
        new wxBitmapButton(parent, ID_SEARCH, SearchButton(0), wxDefaultPosition,
                           wxSize(BUTTON_WIDTH, BUTTON_HEIGHT), wxBU_AUTODRAW);
    item3->Add(item12, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    item0->Add(item3, 0, wxALIGN_CENTER | wxALL, 5);

    wxStaticBox* item14 = new wxStaticBox(parent, wxID_ANY, _("Results"));
    wxStaticBoxSizer* item13 = new wxStaticBoxSizer(item14, wxVERTICAL);

    wxGrid* item15 =
        new wxGrid(parent, ID_RESULT_GRID, wxDefaultPosition, wxSize(600, 150), wxWANTS_CHARS);
    // The grid reads its rows from a table of pointers into the constant
    // index rather than from copied strings: 10 empty rows, 4 columns.
    item15->SetTable(new ResultTable(10), true, wxGrid::wxGridSelectRows);
    item15->SetFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                           wxEmptyString, wxFONTENCODING_DEFAULT));
    item13->Add(item15, 0, wxALIGN_CENTER, 0);

    // wxALIGN_CENTER_VERTICAL has no effect in a vertical sizer, and the
    // toolkit asserts on it, so the results box is added without it.
    item0->Add(item13, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    if (set_sizer) {
        parent->SetSizer(item0);
        if (call_fit) {
            item0->SetSizeHints(parent);
        }
    }

    return item0;
}

wxBitmap RuvalisHeader(unsigned int index) {
    static const unsigned char toronto[] = {
#include "app/generated/banner-tor.inc"
    };
    static const unsigned char vancouver[] = {
#include "app/generated/banner-van.inc"
    };
    static const unsigned char montreal[] = {
#include "app/generated/banner-mtl.inc"
    };
    static_assert(sizeof toronto == BANNER_WIDTH * BANNER_HEIGHT * 3);
    static_assert(sizeof vancouver == BANNER_WIDTH * BANNER_HEIGHT * 3);
    static_assert(sizeof montreal == BANNER_WIDTH * BANNER_HEIGHT * 3);

    switch (index) {
        case 0:
        case ID_BITMAP_TOR:
            return PictureBitmap(toronto, BANNER_WIDTH, BANNER_HEIGHT);
        case ID_BITMAP_VAN:
            return PictureBitmap(vancouver, BANNER_WIDTH, BANNER_HEIGHT);
        case ID_BITMAP_MTL:
            return PictureBitmap(montreal, BANNER_WIDTH, BANNER_HEIGHT);
        default:
            return wxNullBitmap;
    }
}

wxBitmapBundle RuvalisHeaderBundle(unsigned int index) {
    static const unsigned char montreal_2x[] = {
#include "app/generated/banner-mtl-2x.inc"
    };
    static_assert(sizeof montreal_2x == 4 * BANNER_WIDTH * BANNER_HEIGHT * 3);

    if (index != ID_BITMAP_MTL) {
        return wxBitmapBundle(RuvalisHeader(index));
    }
    return wxBitmapBundle::FromImpl(new TwoScales(RuvalisHeader(index), montreal_2x));
}

wxBitmap SearchButton(unsigned int index) {
    static const unsigned char face[] = {
#include "app/generated/search-button.inc"
    };
    static_assert(sizeof face == BUTTON_WIDTH * BUTTON_HEIGHT * 3);

    if (index != 0) {
        return wxNullBitmap;
    }
    return PictureBitmap(face, BUTTON_WIDTH, BUTTON_HEIGHT);
}

wxBitmapBundle SearchButtonBundle(unsigned int index) {
    static const unsigned char face_2x[] = {
#include "app/generated/search-button-2x.inc"
    };
    static const unsigned char face_fr[] = {
#include "app/generated/search-button-fr.inc"
    };
    static const unsigned char face_fr_2x[] = {
#include "app/generated/search-button-fr-2x.inc"
    };
    static_assert(sizeof face_2x == 4 * BUTTON_WIDTH * BUTTON_HEIGHT * 3);
    static_assert(sizeof face_fr == BUTTON_WIDTH * BUTTON_HEIGHT * 3);
    static_assert(sizeof face_fr_2x == 4 * BUTTON_WIDTH * BUTTON_HEIGHT * 3);

    switch (index) {
        case ID_FACE_EN:
            return wxBitmapBundle::FromImpl(new TwoScales(SearchButton(0), face_2x));
        case ID_FACE_FR:
            return wxBitmapBundle::FromImpl(
                new TwoScales(PictureBitmap(face_fr, BUTTON_WIDTH, BUTTON_HEIGHT), face_fr_2x));
        default:
            return wxBitmapBundle();
    }
}
