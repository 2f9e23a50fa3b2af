/*
 * Backs the results grid: each row either points at an index record or owns copied texts, and a
 * map keyed by (row, column) holds the user's edits. GetValue answers from an edit first, then
 * from the row's field for the column, showing community codes as names. AppendRows and DeleteRows
 * resize the rows and tell the attached grid through Notify.
 */
#include "app/ResultTable.h"

#include <algorithm>
#include <string>

#include "search/tables.h"

namespace {

// The index field each column shows.
const StreetField column_fields[ResultTable::COLUMNS] = {STREET_NAME, STREET_PAGE, STREET_GRID,
                                                         STREET_COMMUNITY};

}  // namespace

// A negative count gives an empty table.
ResultTable::ResultTable(int rows) : m_rows(rows > 0 ? rows : 0) {}

void ResultTable::SetRecord(int row, const StreetRecord& record) {
    if (IsCell(row, 0)) {
        // Replacing the row frees any texts it held.
        m_rows[row] = Row{&record, nullptr};
    }
}

void ResultTable::SetTexts(int row, const char* name, const char* page, const char* grid,
                           const char* community) {
    if (!IsCell(row, 0)) {
        return;
    }
    // A null text is stored as empty, so a texts row never yields null from Field.
    const auto text = [](const char* given) { return std::string(given ? given : ""); };
    Texts texts;
    texts[STREET_NAME] = text(name);
    texts[STREET_COMMUNITY] = text(community);
    texts[STREET_PAGE] = text(page);
    texts[STREET_GRID] = text(grid);
    m_rows[row] = Row{nullptr, std::make_unique<Texts>(std::move(texts))};
}

int ResultTable::GetNumberRows() {
    return static_cast<int>(m_rows.size());
}

int ResultTable::GetNumberCols() {
    return COLUMNS;
}

bool ResultTable::IsCell(int row, int col) const {
    return row >= 0 && static_cast<size_t>(row) < m_rows.size() && col >= 0 && col < COLUMNS;
}

// A row never filled, as after Clear or AppendRows, has neither and yields null, which GetValue
// shows as an empty cell.
const char* ResultTable::Field(const Row& row, StreetField field) const {
    if (row.record != nullptr) {
        return (*row.record)[field];
    }
    return row.texts != nullptr ? (*row.texts)[field].c_str() : nullptr;
}

wxString ResultTable::GetValue(int row, int col) {
    if (!IsCell(row, col)) {
        return wxString();
    }
    // A user's edit overrides the row's own data.
    if (!m_edits.empty()) {
        const auto edit = m_edits.find({row, col});
        if (edit != m_edits.end()) {
            return edit->second;
        }
    }
    const char* text = Field(m_rows[row], column_fields[col]);
    if (text == nullptr) {
        return wxString();
    }
    if (col == COMMUNITY_COL) {
        text = ruvalis::community_display_name(text);
    }
    // The index and the tables hold 7-bit ASCII only.
    return wxString::FromAscii(text);
}

void ResultTable::SetValue(int row, int col, const wxString& value) {
    if (IsCell(row, col)) {
        m_edits[{row, col}] = value;
    }
}

// Rows are emptied but kept, so the row count is unchanged and no notice is sent.
void ResultTable::Clear() {
    for (Row& row : m_rows) {
        row = Row{};
    }
    m_edits.clear();
}

bool ResultTable::AppendRows(size_t count) {
    m_rows.resize(m_rows.size() + count);
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(count));
    return true;
}

bool ResultTable::DeleteRows(size_t pos, size_t count) {
    if (pos >= m_rows.size()) {
        return false;
    }
    // With 10 rows, pos 8 and count 5, only rows 8 and 9 go.
    count = std::min(count, m_rows.size() - pos);
    m_rows.erase(m_rows.begin() + pos, m_rows.begin() + pos + count);
    // Edits below the deleted rows move up with their rows.
    std::map<std::pair<int, int>, wxString> kept;
    for (auto& [cell, text] : m_edits) {
        const size_t row = static_cast<size_t>(cell.first);
        // Deleting pos 2, count 3: an edit at row 1 stays, rows 2 to 4 lose theirs, and one at row
        // 6 moves to row 3.
        if (row < pos) {
            kept.emplace(cell, std::move(text));
        } else if (row >= pos + count) {
            kept.emplace(std::make_pair(static_cast<int>(row - count), cell.second),
                         std::move(text));
        }
    }
    m_edits = std::move(kept);
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(count));
    return true;
}

wxString ResultTable::GetColLabelValue(int col) {
    // An empty label falls back to the base class's default.
    if (col >= 0 && col < COLUMNS && !m_labels[col].empty()) {
        return m_labels[col];
    }
    return wxGridTableBase::GetColLabelValue(col);
}

void ResultTable::SetColLabelValue(int col, const wxString& label) {
    if (col >= 0 && col < COLUMNS) {
        m_labels[col] = label;
    }
}

void ResultTable::Notify(int message, int first, int second) {
    // With no grid attached yet, changes happen without a notice.
    if (GetView() != nullptr) {
        wxGridTableMessage notice(this, message, first, second);
        GetView()->ProcessTableMessage(notice);
    }
}
