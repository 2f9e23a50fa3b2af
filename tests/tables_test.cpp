// The community and street-type tables: their shape and the invariants that
// the lists, the community filter and the matching rely on.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "data/gazetteer.h"

namespace {

// Going through unsigned char keeps std::tolower defined for bytes above 127.
std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The table must end with a row whose first field is null; rows are counted up to it.
int CountRows(const char* const (*table)[COMMUNITY_FIELDS]) {
    int rows = 0;
    while (table[rows][0] != nullptr) {
        ++rows;
    }
    return rows;
}

TEST(Communities, EightyEntriesThenOneAllNullTerminator) {
    // ASSERT stops the test here, so the checks below never index a table of another length.
    ASSERT_EQ(CountRows(communities), 80);
    EXPECT_EQ(communities[80][COMMUNITY_NAME], nullptr);
    EXPECT_EQ(communities[80][COMMUNITY_CODE], nullptr);
    for (int row = 0; row < 80; ++row) {
        ASSERT_NE(communities[row][COMMUNITY_CODE], nullptr) << row;
    }
}

TEST(Communities, CodesAscendInByteOrderAndAreUniqueIgnoringCase) {
    std::set<std::string> folded_codes;
    std::set<std::string> names;
    for (int row = 0; row < 80; ++row) {
        const char* code = communities[row][COMMUNITY_CODE];
        if (row > 0) {
            // strcmp compares bytes, so the order is by character code, not by letters with case
            // ignored.
            EXPECT_LT(std::strcmp(communities[row - 1][COMMUNITY_CODE], code), 0) << code;
        }
        // Folding case before inserting makes "BD" and "Bd" count as a duplicate.
        EXPECT_TRUE(folded_codes.insert(Lower(code)).second) << code;
        // Names must be unique too, exactly as written.
        EXPECT_TRUE(names.insert(communities[row][COMMUNITY_NAME]).second);
    }
    // Byte order puts upper case first: "MSH" before "McM".
    EXPECT_STREQ(communities[41][COMMUNITY_CODE], "MSH");
    EXPECT_STREQ(communities[42][COMMUNITY_CODE], "McM");
}

TEST(Communities, NamesAndCodesAsTheAtlasWritesThem) {
    struct Entry {
        int row;
        const char* name;
        const char* code;
    };
    const Entry entries[] = {
        {0, "Boisbriand", "BD"},      {8, "Baie D'Urfe", "BU"},
        {25, "Laval", "LA"},          {34, "Montreal", "M"},
        {42, "McMasterville", "McM"}, {43, "Notre-Dame-de-l'Ile Perrot", "NDP"},
        {79, "Westmount", "WE"},
    };
    for (const Entry& entry : entries) {
        EXPECT_STREQ(communities[entry.row][COMMUNITY_NAME], entry.name);
        EXPECT_STREQ(communities[entry.row][COMMUNITY_CODE], entry.code);
    }
    // Indexed by code length 1 to 3; slot 0 stays unused, and the assertion keeps the index in
    // range before it is used.
    int by_length[4] = {};
    for (int row = 0; row < 80; ++row) {
        const std::size_t length = std::strlen(communities[row][COMMUNITY_CODE]);
        ASSERT_TRUE(length >= 1 && length <= 3);
        ++by_length[length];
        for (const char* c = communities[row][COMMUNITY_NAME]; *c; ++c) {
            // Every byte of a name is below 0x80, that is plain ASCII.
            EXPECT_LT(static_cast<unsigned char>(*c), 0x80);
        }
    }
    // 1 + 47 + 32 = 80, so every code is counted exactly once.
    EXPECT_EQ(by_length[1], 1);
    EXPECT_EQ(by_length[2], 47);
    EXPECT_EQ(by_length[3], 32);
}

TEST(StreetTypes, SeventeenGroupsThenOneAllNullTerminator) {
    int rows = 0;
    // The terminator is found through the canonical slot; the other slots of that row must be null
    // too.
    while (street_types[rows][STREET_TYPE_CANONICAL] != nullptr) {
        ++rows;
    }
    ASSERT_EQ(rows, 17);
    for (int slot = 0; slot < STREET_TYPE_SLOTS; ++slot) {
        EXPECT_EQ(street_types[17][slot], nullptr);
    }
}

TEST(StreetTypes, SlotsInUseComeFirstWithoutTrailingPeriods) {
    std::set<std::string> canonical;
    int abbreviations = 0;
    for (int row = 0; row < 17; ++row) {
        bool gap_seen = false;
        for (int slot = 0; slot < STREET_TYPE_SLOTS; ++slot) {
            const char* word = street_types[row][slot];
            // An unused slot holds "" rather than null, so the matching can stop at the first
            // empty word without a null check.
            ASSERT_NE(word, nullptr) << "an unused slot holds \"\", never null";
            const std::size_t length = std::strlen(word);
            if (length == 0) {
                EXPECT_NE(slot, STREET_TYPE_CANONICAL);
                gap_seen = true;
                continue;
            }
            // Once an empty slot is seen no word may follow, so a walk over the slots can stop at
            // the first empty one.
            EXPECT_FALSE(gap_seen) << street_types[row][0] << ": a word after an empty slot";
            EXPECT_NE(word[length - 1], '.') << word;
            for (const char* c = word; *c; ++c) {
                // Every character is an upper-case letter; a digit or a space fails this too.
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(*c))) << word;
            }
            // Counts words beyond the canonical slot across all 17 groups.
            abbreviations += slot > 0;
        }
        if (row > 0) {
            // Canonical words ascend in byte order across the groups.
            EXPECT_LT(std::strcmp(street_types[row - 1][0], street_types[row][0]), 0);
        }
        EXPECT_TRUE(canonical.insert(street_types[row][0]).second);
    }
    EXPECT_EQ(abbreviations, 28);
}

TEST(StreetTypes, GroupsTheMatchingDependsOn) {
    EXPECT_STREQ(street_types[0][0], "AUTOROUTE");
    EXPECT_STREQ(street_types[8][0], "LANE");
    EXPECT_STREQ(street_types[8][4], "LNWY");
    EXPECT_STREQ(street_types[9][1], "LN");   // LN in both LANE and LINE
    EXPECT_STREQ(street_types[13][1], "RD");  // ROAD
    EXPECT_STREQ(street_types[16][0], "VOIE");
    EXPECT_STREQ(street_types[16][1], "");
}

}  // namespace
