// The application and its one main window.
#pragma once

#include <wx/grid.h>
#include <wx/wx.h>

#include "data/gazetteer.h"

class StreetApp : public wxApp {
public:
    StreetApp();
    ~StreetApp() override;

    bool OnInit() override;
    int OnExit() override;
};

class RuvalisFrame;

// The main window, made as the application makes it: no parent, titled
// "Ruvalis", at 20, 20 and 650 by 520. Not yet shown.
RuvalisFrame* CreateMainWindow();

class RuvalisFrame : public wxFrame {
public:
    RuvalisFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                 const wxSize& size, long style = wxDEFAULT_FRAME_STYLE);
    ~RuvalisFrame() override;

    void LoadStreetTypes();
    void LoadCommunities();

    // Restores the columns' widths and labels and deletes every row.
    void ClearResults();
    // Writes the diagnostic line and appends one row showing copies of the
    // texts; a null text shows as an empty cell, and the community code as
    // its community's name.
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
    // The cursor stays in the rows the last search filled, the table that
    // screen readers read: the empty rows below them are no cells of it.
    void OnSelectCell(wxGridEvent& event);

private:
    // The search pass: reads the criteria from the controls and lists every
    // matching street of the index in the grid.
    void RunSearch();
    // The empty results as the window opens: ten rows, the columns, and the
    // column labels in a font in which each fits its column.
    void PrepareResultGrid();
    // AppendResult for a record of the index, which the row points to.
    void AppendRecord(const StreetRecord& record);

    // Set once by the constructor; the window tree owns the controls.
    wxStaticBitmap* m_headerBitmap;
    wxTextCtrl* m_streetEntry;
    wxComboBox* m_typeEntry;
    wxComboBox* m_dirEntry;
    wxComboBox* m_communityEntry;
    wxBitmapButton* m_searchButton;
    wxGrid* m_resultGrid;
    int m_results;  // the rows the last search filled

    wxDECLARE_EVENT_TABLE();
};
