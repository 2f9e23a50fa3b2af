#include "ResultTable.h"

#include <algorithm>

ResultTable::ResultTable(int rows) : m_rows(rows > 0 ? rows : 0, Row{}) {}

void ResultTable::SetRow(int row, const char* name, const char* page, const char* grid,
                         const char* community) {
    if (IsCell(row, 0)) {
        m_rows[row] = Row{{name, page, grid, community}};
    }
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

wxString ResultTable::GetValue(int row, int col) {
    if (!IsCell(row, col)) {
        return wxString();
    }
    if (!m_edits.empty()) {
        const auto edit = m_edits.find({row, col});
        if (edit != m_edits.end()) {
            return edit->second;
        }
    }
    const char* text = m_rows[row].text[col];
    return text != nullptr ? wxString::FromAscii(text) : wxString();
}

void ResultTable::SetValue(int row, int col, const wxString& value) {
    if (IsCell(row, col)) {
        m_edits[{row, col}] = value;
    }
}

void ResultTable::Clear() {
    std::fill(m_rows.begin(), m_rows.end(), Row{});
    m_edits.clear();
}

bool ResultTable::AppendRows(size_t count) {
    m_rows.resize(m_rows.size() + count, Row{});
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(count));
    return true;
}

bool ResultTable::DeleteRows(size_t pos, size_t count) {
    if (pos >= m_rows.size()) {
        return false;
    }
    count = std::min(count, m_rows.size() - pos);
    m_rows.erase(m_rows.begin() + pos, m_rows.begin() + pos + count);
    // Edits below the deleted rows move up with their rows.
    std::map<std::pair<int, int>, wxString> kept;
    for (auto& [cell, text] : m_edits) {
        const size_t row = static_cast<size_t>(cell.first);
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
    if (GetView() != nullptr) {
        wxGridTableMessage notice(this, message, first, second);
        GetView()->ProcessTableMessage(notice);
    }
}
