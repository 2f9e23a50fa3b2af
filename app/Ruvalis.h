// The application and its one main window.
#pragma once

#include <wx/grid.h>
#include <wx/wx.h>

class StreetApp : public wxApp {
public:
    StreetApp();
    ~StreetApp() override;

    bool OnInit() override;
    int OnExit() override;
};

class RuvalisFrame : public wxFrame {
public:
    RuvalisFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                 const wxSize& size, long style = wxDEFAULT_FRAME_STYLE);
    ~RuvalisFrame() override;

    void LoadStreetTypes();
    void LoadCommunities();

    // Restores the columns' widths and labels and deletes every row.
    void ClearResults();
    // Writes the diagnostic line and appends one row. The texts must outlive
    // the row, as the constant tables do; a null text shows as an empty cell.
    void AppendResult(const char* name, const char* page, const char* grid, const char* community);

    void OnQuit(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnAbout(wxCommandEvent& event);

    // Runs one search with the criteria in the controls.
    void OnClick(wxCommandEvent& event);
    // Return anywhere in the window runs a search and goes no further; every
    // other key, the keypad's Enter included, goes on to the focused control.
    void OnChar(wxKeyEvent& event);
    // Tab and Shift+Tab in the results go on to the next or previous
    // control, as everywhere else in the window, not from cell to cell.
    void OnGridTab(wxGridEvent& event);

private:
    // The search pass: reads the criteria from the controls and lists every
    // matching street of the index in the grid.
    void RunSearch();

    // Set once by the constructor; the window tree owns the controls.
    wxStaticBitmap* m_headerBitmap;
    wxTextCtrl* m_streetEntry;
    wxComboBox* m_typeEntry;
    wxComboBox* m_dirEntry;
    wxComboBox* m_communityEntry;
    wxBitmapButton* m_searchButton;
    wxGrid* m_resultGrid;

    wxDECLARE_EVENT_TABLE();
};
