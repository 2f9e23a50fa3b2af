#include "app/Ruvalis.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "app/Assertions.h"
#include "app/CellEditor.h"
#include "app/CellRenderer.h"
#include "app/NativeControls.h"
#include "app/ResultTable.h"
#include "app/Ruvalis_wdr.h"
#include "app/Translations.h"
#include "data/gazetteer.h"
#include "search/search.h"
#include "search/tables.h"

// The 48 x 48 magnifying glass, generated from art/glass-48.png.
#include "app/generated/glass_xpm.inc"

namespace {

const int RESULT_ROWS_SHOWN = 10;

struct ResultColumn {
    const char* label;
    int width;
};

// The labels are translated where they are shown.
const ResultColumn result_columns[ResultTable::COLUMNS] = {
    {wxTRANSLATE("Street Name"), 180},
    {wxTRANSLATE("Page"), 70},
    // TRANSLATORS: the column of grid references such as "D-25,E-24", 100 pixels wide.
    {wxTRANSLATE("Grid Reference"), 100},
    {wxTRANSLATE("Community"), 150},
};

const char* const publisher_notice =
    wxTRANSLATE("Street index of the Ruvalis road atlas of Montreal and surroundings.");

// How much of its room the widest label takes at this font, its room being
// its column less the label's inset from both edges: at most 1 when every
// label fits its column.
double LabelFill(wxGrid* grid, const wxFont& font) {
    const int margin = 6;  // the label's inset from its column's edges, both sides
    double fill = 0;
    for (int col = 0; col < grid->GetNumberCols(); ++col) {
        int width = 0, height = 0;
        grid->GetTextExtent(grid->GetColLabelValue(col), &width, &height, nullptr, nullptr, &font);
        fill = std::max(fill, static_cast<double>(width) / (grid->GetColSize(col) - margin));
    }
    return fill;
}

// The half point just below `size`, which may itself lie between two.
double HalfPointBelow(double size) {
    return std::ceil(size * 2) / 2 - 0.5;
}

double LabelFillAt(wxGrid* grid, wxFont font, double size) {
    font.SetFractionalPointSize(size);
    return LabelFill(grid, font);
}

// The size, on the half points or `own` itself, at which labels that take
// `fill` of their room at `size` would just fit, as text widens with the
// point size near enough in proportion.
double ProportionalSize(double size, double fill, double own) {
    const double fitting = size / fill;
    return fitting >= own ? own : std::floor(fitting * 2) / 2;
}

// The column labels in the largest font, no larger than the grid's own, in
// which each label fits its column: "Grid Reference" is wider than its 100
// pixels in the toolkit's bold label font.
void FitColumnLabels(wxGrid* grid) {
    const double bold_widening = 1.2;  // bold text is seldom more than a fifth wider
    wxFont font = grid->GetLabelFont();
    const double own = font.GetFractionalPointSize();
    const double smallest = std::min(6.0, own);
    // Each size of the bold face measured costs a font load, so the first
    // size to try comes from the regular face, which the captions have
    // loaded already; it is most often the answer.
    wxFont regular = font;
    regular.SetWeight(wxFONTWEIGHT_NORMAL);
    const double guess = ProportionalSize(own, LabelFill(grid, regular) * bold_widening, own);
    double size = std::clamp(guess, smallest, own);
    double fill = LabelFillAt(grid, font, size);
    while (fill > 1 && size > smallest) {
        size = std::max(smallest, HalfPointBelow(size));
        fill = LabelFillAt(grid, font, size);
    }
    // Then up, where the guess was too modest (a bold face hardly wider than
    // its regular one): to the largest size the last measure allows at which
    // the labels fit.
    for (double larger = ProportionalSize(size, fill, own); larger > size;
         larger = HalfPointBelow(larger)) {
        if (LabelFillAt(grid, font, larger) <= 1) {
            size = larger;
            break;
        }
    }
    font.SetFractionalPointSize(size);
    grid->SetLabelFont(font);
}

// One field of each row of a table, up to its all-null row.
template <std::size_t Fields>
std::vector<wxString> TableColumn(const char* const (*table)[Fields], int field) {
    std::vector<wxString> texts;
    for (auto row = table; (*row)[field] != nullptr; ++row) {
        texts.push_back(wxString::FromAscii((*row)[field]));
    }
    return texts;
}

// Each letter of a text on its own.
std::vector<wxString> Letters(const char* text) {
    std::vector<wxString> letters;
    for (const char* letter = text; *letter != '\0'; ++letter) {
        letters.push_back(wxString(*letter));
    }
    return letters;
}

// A list holds an empty item first, for any value, the one it shows at
// first; then its items.
void FillList(wxComboBox* list, const std::vector<wxString>& items) {
    list->Clear();
    list->SetValue(wxEmptyString);
    list->Append(wxEmptyString);
    for (const wxString& item : items) {
        list->Append(item);
    }
}

// Each caption names the field under it, for screen readers. The toolkit
// links a caption to the next control that takes the keyboard in the order
// the controls were made, and the layout makes the four captions before the
// four fields; moving each caption just ahead of its field links it right
// and leaves the keyboard's order as it is.
void NameFieldsByCaptions(wxWindow* panel, wxWindow* const (&fields)[4]) {
    std::vector<wxWindow*> captions;
    for (wxWindow* child : panel->GetChildren()) {
        if (child->GetId() == ID_TEXT) {
            captions.push_back(child);
        }
    }
    for (std::size_t i = 0; i < captions.size() && i < 4; ++i) {
        captions[i]->MoveBeforeInTabOrder(fields[i]);
        SetAccessibleName(fields[i], captions[i]->GetLabel());
    }
}

// The control after (or before) `control` among its siblings that take the
// keyboard, round from the last to the first, as Tab goes. The grid's own
// Tab_Leave asks the toolkit for the next control, which GTK answers from
// wherever its focus is inside the grid: the grid's own window, say.
wxWindow* NeighbourInTabOrder(wxWindow* control, bool forward) {
    std::vector<wxWindow*> stops;
    for (wxWindow* sibling : control->GetParent()->GetChildren()) {
        if (sibling == control ||
            (sibling->IsShown() && sibling->IsEnabled() && sibling->AcceptsFocusFromKeyboard())) {
            stops.push_back(sibling);
        }
    }
    const std::size_t at = std::find(stops.begin(), stops.end(), control) - stops.begin();
    return stops[(at + (forward ? 1 : stops.size() - 1)) % stops.size()];
}

// What screen readers say when a search is done.
wxString FoundMessage(int streets) {
    if (streets == 0) {
        return _("No street found");
    }
    return wxString::Format(wxPLURAL("%d street found", "%d streets found", streets), streets);
}

// The grid learns whether the pointer rests on the edge of a row or column
// when the pointer moves, and acts on that at the next press. When the
// cells scroll under a pointer at rest (the wheel, the keyboard, a search
// going back to the first row), a press there starts resizing an edge that
// is no longer under it, and the grid fails its own checks ("invalid row
// index"). So the grid first sees each press as a move to where it is.
void MoveBeforePress(wxMouseEvent& press) {
    auto* cells = wxStaticCast(press.GetEventObject(), wxWindow);
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(press.GetPosition());
    move.SetEventObject(cells);
    cells->ProcessWindowEvent(move);
    press.Skip();
}

// The diagnostic line of a listed row; a null text prints as empty.
void WriteDiagnosticLine(const char* name, const char* page, const char* community) {
    std::printf("[%s] [%s] [%s]\n", name ? name : "", page ? page : "", community ? community : "");
}

}  // namespace

// Before the toolkit starts, so that none of its assertions ever opens a
// dialog; the application macro had switched them off in release builds,
// and this switches them on again, as lines on standard error.
StreetApp::StreetApp() {
    WriteAssertionsToStandardError();
}

StreetApp::~StreetApp() {}

// The base class's OnInit is left out on purpose: it would parse the command
// line, and this program takes no arguments and prints nothing about them.
bool StreetApp::OnInit() {
#ifdef _WIN32
    // The diagnostic lines end in "\n" on Windows too, not in "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    SetUpTranslations();
    CreateMainWindow()->Show(true);
    return true;
}

int StreetApp::OnExit() {
    return 0;
}

RuvalisFrame* CreateMainWindow() {
    return new RuvalisFrame(nullptr, wxID_ANY, "Ruvalis", wxPoint(20, 20), wxSize(650, 520),
                            wxDEFAULT_FRAME_STYLE);
}

wxBEGIN_EVENT_TABLE(RuvalisFrame, wxFrame)
    EVT_CHAR_HOOK(RuvalisFrame::OnChar)
    EVT_TEXT_ENTER(ID_STREET_ENTRY, RuvalisFrame::OnClick)
    EVT_TEXT_ENTER(ID_TYPE_ENTRY, RuvalisFrame::OnClick)
    EVT_TEXT_ENTER(ID_DIR_ENTRY, RuvalisFrame::OnClick)
    EVT_TEXT_ENTER(ID_COMMUNITY_ENTRY, RuvalisFrame::OnClick)
    EVT_BUTTON(ID_SEARCH, RuvalisFrame::OnClick)
    EVT_MENU(wxID_ABOUT, RuvalisFrame::OnAbout)
    EVT_MENU(wxID_EXIT, RuvalisFrame::OnQuit)
    EVT_CLOSE(RuvalisFrame::OnCloseWindow)
    EVT_GRID_TABBING(RuvalisFrame::OnGridTab)
    EVT_GRID_SELECT_CELL(RuvalisFrame::OnSelectCell)
wxEND_EVENT_TABLE()

RuvalisFrame::RuvalisFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position, const wxSize& size, long style)
    : wxFrame(parent, id, title, position, size, style), m_results(0) {
    wxPanel* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(650, 520),
                                 wxTAB_TRAVERSAL, "toppanel");
    SetIcon(wxIcon(Glass_xpm));
    panel->SetSizer(Ruvalis(panel, true, true));

    m_headerBitmap = wxStaticCast(FindWindow(ID_STATICBITMAP), wxStaticBitmap);
    m_streetEntry = wxStaticCast(FindWindow(ID_STREET_ENTRY), wxTextCtrl);
    m_typeEntry = wxStaticCast(FindWindow(ID_TYPE_ENTRY), wxComboBox);
    m_dirEntry = wxStaticCast(FindWindow(ID_DIR_ENTRY), wxComboBox);
    m_communityEntry = wxStaticCast(FindWindow(ID_COMMUNITY_ENTRY), wxComboBox);
    m_searchButton = wxStaticCast(FindWindow(ID_SEARCH), wxBitmapButton);
    m_resultGrid = wxStaticCast(FindWindow(ID_RESULT_GRID), wxGrid);

    // The Montreal banner and the button face, sharp on a screen scaled to 200% too.
    m_headerBitmap->SetBitmap(RuvalisHeaderBundle(ID_BITMAP_MTL));
    // TRANSLATORS: what a screen reader says the banner above the fields shows.
    SetAccessibleName(m_headerBitmap, _("Ruvalis: Montreal and surroundings, street index"));
    m_searchButton->SetBitmapLabel(
        SearchButtonBundle(WindowLanguage().BeforeFirst('_') == "fr" ? ID_FACE_FR : ID_FACE_EN));
    FitButtonFace(m_searchButton);
    SetAccessibleName(m_searchButton, _("Search"));
    for (wxComboBox* list : {m_typeEntry, m_dirEntry, m_communityEntry}) {
        FitDropDownList(list);
        // The layout gives each list its width and the toolkit its height,
        // whatever the list holds (the style sheet changes no height). Fixed
        // before the items come, that size spares the sizers asking the list
        // for the size it would like when the window is shown, which
        // measures the text of every item.
        list->SetMinSize(list->GetEffectiveMinSize());
    }
    NameFieldsByCaptions(panel, {m_streetEntry, m_typeEntry, m_dirEntry, m_communityEntry});

    LoadStreetTypes();
    LoadCommunities();

    // N, S, E and O: west is "O" (ouest), as the index writes it.
    FillList(m_dirEntry, Letters(ruvalis::direction_letters));

    PrepareResultGrid();
    m_resultGrid->RegisterDataType(wxGRID_VALUE_STRING, new CellRenderer,
                                   new CellEditor(m_resultGrid));
    ExposeGridToScreenReaders(m_resultGrid, _("Results"));
    // The grid's cell window is the toolkit's own, out of reach of an event table.
    m_resultGrid->GetGridWindow()->Bind(wxEVT_LEFT_DOWN, MoveBeforePress);

    SetMinSize(size);
    SetMaxSize(size);
    // The street field has the keyboard when the window opens. Left to the
    // toolkit, nothing had it when the window manager activated the window
    // before the toolkit had placed the controls (seen on a busy machine).
    m_streetEntry->SetFocus();
}

RuvalisFrame::~RuvalisFrame() {}

void RuvalisFrame::PrepareResultGrid() {
    // The grid works out its scrollbars once, when the setup is done, rather
    // than at each change of its rows and columns.
    wxGridUpdateLocker layOutOnce(m_resultGrid);
    ClearResults();
    m_resultGrid->AppendRows(RESULT_ROWS_SHOWN);
    // Tab leaves the grid (OnGridTab sees to it from any cell, not only the
    // last); a text too long for its cell ends in "...", in place of running
    // over its neighbour, and the cell's editor still shows it whole.
    m_resultGrid->SetTabBehaviour(wxGrid::Tab_Leave);
    m_resultGrid->SetDefaultCellFitMode(wxGridFitMode::Ellipsize(wxELLIPSIZE_END));
    FitColumnLabels(m_resultGrid);
}

void RuvalisFrame::LoadStreetTypes() {
    FillList(m_typeEntry, TableColumn(street_types, STREET_TYPE_CANONICAL));
}

void RuvalisFrame::LoadCommunities() {
    FillList(m_communityEntry, TableColumn(communities, COMMUNITY_NAME));
}

void RuvalisFrame::ClearResults() {
    for (int col = 0; col < ResultTable::COLUMNS; ++col) {
        m_resultGrid->SetColSize(col, result_columns[col].width);
        m_resultGrid->SetColLabelValue(col, wxGetTranslation(result_columns[col].label));
    }
    if (m_resultGrid->GetNumberRows() > 0) {
        m_resultGrid->DeleteRows(0, m_resultGrid->GetNumberRows());
    }
}

void RuvalisFrame::AppendResult(const char* name, const char* page, const char* grid,
                                const char* community) {
    WriteDiagnosticLine(name, page, community);
    m_resultGrid->AppendRows(1);
    wxStaticCast(m_resultGrid->GetTable(), ResultTable)
        ->SetTexts(m_resultGrid->GetNumberRows() - 1, name, page, grid, community);
}

void RuvalisFrame::AppendRecord(const StreetRecord& record) {
    WriteDiagnosticLine(record[STREET_NAME], record[STREET_PAGE], record[STREET_COMMUNITY]);
    m_resultGrid->AppendRows(1);
    wxStaticCast(m_resultGrid->GetTable(), ResultTable)
        ->SetRecord(m_resultGrid->GetNumberRows() - 1, record);
}

void RuvalisFrame::OnQuit(wxCommandEvent&) {
    Close(true);
}

void RuvalisFrame::OnCloseWindow(wxCloseEvent&) {
    Destroy();
}

void RuvalisFrame::OnAbout(wxCommandEvent&) {
    const wxString message = _("Welcome to Ruvalis") + "\n" + wxGetTranslation(publisher_notice) +
                             "\n" + wxString::Format(_("Version %s"), RUVALIS_VERSION);
    wxMessageDialog dialog(this, message, _("About Ruvalis"), wxOK | wxICON_INFORMATION);
    dialog.ShowModal();
}

void RuvalisFrame::OnClick(wxCommandEvent&) {
    RunSearch();
}

void RuvalisFrame::OnChar(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_RETURN) {
        event.Skip();
        return;
    }
    RunSearch();
}

void RuvalisFrame::RunSearch() {
    ruvalis::Criteria criteria;
    criteria.street = m_streetEntry->GetValue().utf8_string();
    criteria.type_index = m_typeEntry->GetCurrentSelection() - 1;
    criteria.direction = m_dirEntry->GetValue().utf8_string();
    const int community = m_communityEntry->GetCurrentSelection();
    if (community > 0) {
        criteria.community = communities[community - 1][COMMUNITY_CODE];
    }

    // One repaint when the pass ends, however many rows it lists.
    wxGridUpdateLocker repaintOnce(m_resultGrid);
    ClearResults();
    ruvalis::find_streets(criteria, streets,
                          [this](const StreetRecord& record) { AppendRecord(record); });
    m_results = m_resultGrid->GetNumberRows();
    if (m_results < RESULT_ROWS_SHOWN) {
        m_resultGrid->AppendRows(RESULT_ROWS_SHOWN - m_results);
    }
    // Each search's listing starts at its first row.
    m_resultGrid->Scroll(0, 0);
    m_resultGrid->SetGridCursor(0, 0);
    GridContentChanged(m_resultGrid, m_results);
    AnnounceToScreenReaders(this, FoundMessage(m_results));
    // The diagnostic lines are buffered when standard output is not a
    // terminal; they are all out by the time the search is done.
    std::fflush(stdout);
}

void RuvalisFrame::OnSelectCell(wxGridEvent& event) {
    const int last = std::max(m_results, 1) - 1;
    if (event.GetRow() <= last) {
        event.Skip();
        return;
    }
    event.Veto();
    if (m_resultGrid->GetGridCursorRow() != last) {
        m_resultGrid->SetGridCursor(last, event.GetCol());
    }
}

void RuvalisFrame::OnGridTab(wxGridEvent& event) {
    m_resultGrid->DisableCellEditControl();
    NeighbourInTabOrder(m_resultGrid, !event.ShiftDown())->SetFocus();
}
