/*
 * Looks up rows of the communities and street_types tables, each walked from row 0 until a row
 * whose first column is null. Community codes are matched exactly, case counting, while community
 * names, codes and street-type words given as search text are matched ignoring ASCII case.
 * street_type_words gathers a type row's words and appends the extra abbreviations;
 * find_street_type_by_word builds on it, and street_type_count works out its row count once and
 * keeps it.
 */
#include "search/tables.h"

#include <cstring>

#include "data/ascii.h"
#include "data/gazetteer.h"

namespace ruvalis {
namespace {

// Comparing the lengths first lets the bounded comparison cover the whole of both texts, so "LN"
// fails against "LANE" before any character is read.
bool equals_nocase(std::string_view text, const char* word) {
    return std::strlen(word) == text.size() && ascii_strnicmp(text.data(), word, text.size()) == 0;
}

// Abbreviations of street types that the index writes but the table, and so
// the exact rule, leaves out.
const char* const extra_type_words[][2] = {{"BOULEVARD", "BOUL"}};

}  // namespace

const char* community_name_for_code(std::string_view code) {
    for (auto entry = communities; (*entry)[COMMUNITY_NAME] != nullptr; ++entry) {
        // The string_view equality is exact and counts case, so "m" does not find the code "M".
        if (code == (*entry)[COMMUNITY_CODE]) {
            return (*entry)[COMMUNITY_NAME];
        }
    }
    return nullptr;
}

const char* community_display_name(const char* code) {
    const char* name = community_name_for_code(code);
    return name != nullptr ? name : code;
}

bool is_community_code(std::string_view code) {
    return community_name_for_code(code) != nullptr;
}

int find_community(std::string_view text) {
    // The first row that fits wins, and in each row the full name is tried before the code.
    for (int row = 0; communities[row][COMMUNITY_NAME] != nullptr; ++row) {
        if (equals_nocase(text, communities[row][COMMUNITY_NAME]) ||
            equals_nocase(text, communities[row][COMMUNITY_CODE])) {
            return row;
        }
    }
    return -1;
}

int find_street_type(std::string_view text) {
    for (int row = 0; street_types[row][STREET_TYPE_CANONICAL] != nullptr; ++row) {
        if (equals_nocase(text, street_types[row][STREET_TYPE_CANONICAL])) {
            return row;
        }
    }
    return -1;
}

std::vector<std::string> street_type_words(int type_index) {
    std::vector<std::string> words;
    // Any negative index, which stands for any type, gets an empty list just like an index past
    // the table.
    if (type_index < 0 || type_index >= street_type_count()) {
        return words;
    }
    // Each row has a fixed number of columns, so its words end at the first empty column.
    for (const char* word : street_types[type_index]) {
        if (word[0] == '\0') {
            break;
        }
        words.emplace_back(word);
    }
    for (const auto& extra : extra_type_words) {
        // This compares against the row's canonical word, case counting, and appends the
        // abbreviation after the row's own words.
        if (words.front() == extra[0]) {
            words.emplace_back(extra[1]);
        }
    }
    return words;
}

int find_street_type_by_word(std::string_view text) {
    // Every row's canonical word is tried before any row's abbreviations, so one row's
    // abbreviation cannot take a word that is another row's canonical word.
    if (const int row = find_street_type(text); row >= 0) {
        return row;  // a canonical word names its own row, before another's abbreviations
    }
    for (int row = 0; row < street_type_count(); ++row) {
        for (const std::string& word : street_type_words(row)) {
            if (equals_nocase(text, word.c_str())) {
                return row;
            }
        }
    }
    return -1;
}

int street_type_count() {
    // The static is set on the first call only, and later calls return the stored count.
    static const int count = [] {
        int rows = 0;
        while (street_types[rows][STREET_TYPE_CANONICAL] != nullptr) {
            ++rows;
        }
        return rows;
    }();
    return count;
}

}  // namespace ruvalis
