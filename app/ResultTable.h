// The data behind the results grid.
//
// A row that a search lists keeps one pointer to its record of the street
// index, never a copy, so listing the whole index costs a pointer a row; the
// index is constant data that outlives every row. A row given as texts keeps
// copies of them. A cell the user edits keeps its new text until its row is
// deleted, which every search does.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/grid.h>

#include "data/gazetteer.h"

class ResultTable : public wxGridTableBase {
public:
    enum Column { STREET_NAME_COL, PAGE_COL, GRID_REFERENCE_COL, COMMUNITY_COL, COLUMNS };

    explicit ResultTable(int rows);

    // Fills an existing row with a record of the street index.
    void SetRecord(int row, const StreetRecord& record);
    // Fills an existing row with copies of the texts; a null text shows as an
    // empty cell. The community is a code, shown as its community's name.
    void SetTexts(int row, const char* name, const char* page, const char* grid,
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
    // The four fields in the index's order (name, community code, page, grid
    // reference); absent ones empty.
    using Texts = std::array<std::string, STREET_FIELDS>;

    struct Row {
        const StreetRecord* record = nullptr;
        std::unique_ptr<Texts> texts;  // when the row was given texts instead
    };

    bool IsCell(int row, int col) const;
    const char* Field(const Row& row, StreetField field) const;
    void Notify(int message, int first, int second = -1);

    std::vector<Row> m_rows;
    std::map<std::pair<int, int>, wxString> m_edits;  // (row, column) to the user's text
    wxString m_labels[COLUMNS];
};
