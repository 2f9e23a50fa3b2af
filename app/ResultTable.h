// The data behind the results grid.
//
// Each row keeps the four texts it shows as pointers into the constant
// tables, never as copies, so that listing the whole index costs four
// pointers a row. A cell the user edits keeps its new text until its row is
// deleted, which every search does.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include <wx/grid.h>

class ResultTable : public wxGridTableBase {
public:
    enum Column { STREET_NAME_COL, PAGE_COL, GRID_REFERENCE_COL, COMMUNITY_COL, COLUMNS };

    explicit ResultTable(int rows);

    // Fills an existing row. The texts must outlive the row, as the constant
    // tables do; a null text shows as an empty cell.
    void SetRow(int row, const char* name, const char* page, const char* grid,
                const char* community);

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;

    void Clear() override;
    bool AppendRows(size_t count = 1) override;
    bool DeleteRows(size_t pos = 0, size_t count = 1) override;

    wxString GetColLabelValue(int col) override;
    void SetColLabelValue(int col, const wxString& label) override;

private:
    struct Row {
        const char* text[COLUMNS];
    };

    bool IsCell(int row, int col) const;
    void Notify(int message, int first, int second = -1);

    std::vector<Row> m_rows;
    std::map<std::pair<int, int>, wxString> m_edits;  // (row, column) to the user's text
    wxString m_labels[COLUMNS];
};
