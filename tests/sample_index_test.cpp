// The shipped sample index, when the build compiles it in: its records, the
// one record without a grid reference and the copies it keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/ascii.h"
#include "data/gazetteer.h"
#include "search/tables.h"

namespace {

// Checks the compiled-in streets table: its row count, its first and last rows, and the all-null
// row after the last. It then checks that exactly one name lacks a grid field while the other
// fields are present and non-empty, that each community code resolves to a name, and that rows
// repeating a name keep their codes in order and their duplicate copies. Record turns a row into
// strings, writing "(null)" for an absent field, so rows compare as whole vectors.
int CountStreets() {
    int count = 0;
    while (streets[count][STREET_NAME] != nullptr) {
        ++count;
    }
    return count;
}

std::vector<std::string> Record(int row) {
    std::vector<std::string> fields;
    for (int field = 0; field < STREET_FIELDS; ++field) {
        fields.push_back(streets[row][field] ? streets[row][field] : "(null)");
    }
    return fields;
}

TEST(SampleIndex, FirstLastAndTerminator) {
    const int count = CountStreets();
    // The count is fixed, so adding or removing a sample row means updating it and the last-row
    // expectation.
    ASSERT_EQ(count, 38);
    EXPECT_EQ(Record(0), (std::vector<std::string>{"100e AV.", "LA", "51", "D-25,E,F,G-24"}));
    EXPECT_EQ(Record(count - 1), (std::vector<std::string>{"ZURICH, RUE DE", "LA", "38", "D-31"}));
    for (int field = 0; field < STREET_FIELDS; ++field) {
        EXPECT_EQ(streets[count][field], nullptr);
    }
}

TEST(SampleIndex, OnlyArvidaHasNoGridReference) {
    for (int row = 0; streets[row][STREET_NAME] != nullptr; ++row) {
        // The boolean equality holds both ways: ARVIDA, RUE, D' must have a null grid, and no
        // other name may.
        const bool arvida = std::strcmp(streets[row][STREET_NAME], "ARVIDA, RUE, D'") == 0;
        EXPECT_EQ(streets[row][STREET_GRID] == nullptr, arvida) << streets[row][STREET_NAME];
        // Fields before STREET_GRID, namely name, community and page, must be present and
        // non-empty in every row.
        for (int field = 0; field < STREET_GRID; ++field) {
            ASSERT_NE(streets[row][field], nullptr);
            EXPECT_NE(streets[row][field][0], '\0');
        }
    }
}

TEST(SampleIndex, EveryCodeNamesACommunityExactly) {
    for (int row = 0; streets[row][STREET_NAME] != nullptr; ++row) {
        EXPECT_NE(ruvalis::community_name_for_code(streets[row][STREET_COMMUNITY]), nullptr)
            << streets[row][STREET_COMMUNITY];
    }
}

TEST(SampleIndex, RunsAscendByCodeAndCopiesAreKept) {
    int vaucluse = 0;
    int avenue_103 = 0;
    // Starts at row 1 so that each row can be compared with the one before it.
    for (int row = 1; streets[row][STREET_NAME] != nullptr; ++row) {
        const char* before = streets[row - 1][STREET_NAME];
        const char* name = streets[row][STREET_NAME];
        if (std::strcmp(before, name) == 0) {
            // When a name repeats, the earlier row's code must not sort after the later one's,
            // compared with ascii_strnicmp over at most four characters.
            EXPECT_LE(ruvalis::ascii_strnicmp(streets[row - 1][STREET_COMMUNITY],
                                              streets[row][STREET_COMMUNITY], 4),
                      0)
                << name;
        }
        // Whole-row equality counts exact copies; each true adds 1.
        vaucluse += Record(row) == std::vector<std::string>{"VAUCLUSE, RUE DU", "TE", "40", "A-39"};
        avenue_103 +=
            Record(row) == std::vector<std::string>{"103e AV.", "NDP", "Perrot", "61, K-8"};
    }
    // VAUCLUSE must appear three times and 103e AV. twice, so identical rows are kept, not merged.
    EXPECT_EQ(vaucluse, 3);
    EXPECT_EQ(avenue_103, 2);
}

}  // namespace
