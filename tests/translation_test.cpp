// The window in French and in English: the captions, the column labels, the
// About box and the button's face follow the language; the data does not.
#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "app/Ruvalis.h"
#include "app/Ruvalis_wdr.h"
#include "app/Translations.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/stdout_capture.h"

namespace {

struct Texts {
    std::vector<std::string> captions;  // the four captions and the results box
    std::vector<std::string> labels;    // the column labels
    std::string about_caption;
    std::string about_first_line;
    std::string ok;  // the toolkit's own label of the About box's button
    int face;        // the index of the button face shown
};

const Texts english = {{"Street Name", "Type", "Dir", "Community", "Results"},
                       {"Street Name", "Page", "Grid Reference", "Community"},
                       "About Ruvalis",
                       "Welcome to Ruvalis",
                       "&OK",
                       ID_FACE_EN};
const Texts french = {{"Nom de la rue", "Type", "Dir.", "Municipalité", "Résultats"},
                      {"Nom de la rue", "Page", "Coordonnées", "Municipalité"},
                      "À propos de Ruvalis",
                      "Bienvenue dans Ruvalis",
                      "&Accepter",
                      ID_FACE_FR};

// What the About box would show, answered at once instead of shown.
struct AboutHook : wxModalDialogHook {
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            message = box->GetMessage().utf8_string();
            caption = box->GetTitle().utf8_string();
        }
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
    std::string message, caption;
};

Texts Shown(RuvalisFrame* frame) {
    Texts shown;
    wxWindow* panel = frame->GetChildren()[0];
    for (wxWindow* child : panel->GetChildren()) {
        if (child->GetId() == ID_TEXT || dynamic_cast<wxStaticBox*>(child) != nullptr) {
            shown.captions.push_back(child->GetLabel().utf8_string());
        }
    }
    auto* grid = dynamic_cast<wxGrid*>(frame->FindWindow(ID_RESULT_GRID));
    for (int col = 0; col < grid->GetNumberCols(); ++col) {
        shown.labels.push_back(grid->GetColLabelValue(col).utf8_string());
    }
    AboutHook hook;
    hook.Register();
    wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
    frame->ProcessWindowEvent(about);
    hook.Unregister();
    shown.about_caption = hook.caption;
    shown.about_first_line = hook.message.substr(0, hook.message.find('\n'));
    shown.ok = wxGetStockLabel(wxID_OK).utf8_string();
    auto* button = dynamic_cast<wxBitmapButton*>(frame->FindWindow(ID_SEARCH));
    for (int face : {ID_FACE_EN, ID_FACE_FR}) {
        if (PixelsOf(button->GetBitmapLabel()) ==
            PixelsOf(SearchButtonBundle(face).GetBitmap(SearchButton(0).GetSize()))) {
            shown.face = face;
        }
    }
    return shown;
}

class Translation : public testing::TestWithParam<std::pair<const char*, const Texts*>> {
protected:
    void TearDown() override { SetUpTranslations("en"); }
};

TEST_P(Translation, TheWindowSpeaksTheLanguage) {
    SetUpTranslations(GetParam().first);
    RuvalisFrame* frame = OpenMainWindow();
    const Texts shown = Shown(frame);
    const Texts& expected = *GetParam().second;
    EXPECT_EQ(shown.captions, expected.captions);
    EXPECT_EQ(shown.labels, expected.labels);
    EXPECT_EQ(shown.about_caption, expected.about_caption);
    EXPECT_EQ(shown.about_first_line, expected.about_first_line);
    EXPECT_EQ(shown.ok, expected.ok);
    EXPECT_EQ(shown.face, expected.face);
    // The data stays as the index writes it.
    auto* street = dynamic_cast<wxTextCtrl*>(frame->FindWindow(ID_STREET_ENTRY));
    street->ChangeValue("alb");
    const std::string printed = PrintedBy([&] {
        wxCommandEvent click(wxEVT_BUTTON, ID_SEARCH);
        frame->FindWindow(ID_SEARCH)->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(printed, "[ALBATROS, RUE] [48] [M]\n");
    EXPECT_EQ(GridRow(dynamic_cast<wxGrid*>(frame->FindWindow(ID_RESULT_GRID)), 0),
              (std::vector<std::string>{"ALBATROS, RUE", "48", "F-15", "Montreal"}));
    CloseWindow(frame);
}

// French in Quebec and in France; English as written; and English, not a
// mixture, for a language the program has no catalogue for.
INSTANTIATE_TEST_SUITE_P(Languages, Translation,
                         testing::Values(std::make_pair("fr_CA", &french),
                                         std::make_pair("fr_FR", &french),
                                         std::make_pair("en_CA", &english),
                                         std::make_pair("de_DE", &english)));

}  // namespace
