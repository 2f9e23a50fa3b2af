// What holds for any street index the build is given, the publisher's full
// index as well as the shipped sample or a made-up one: the terminator, the
// fields, the community codes and the atlas's order.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "data/atlas_order.h"
#include "data/gazetteer.h"
#include "search/tables.h"

namespace {

// The places where the atlas itself breaks its order rule: a numbered
// avenue of Montreal written with a final period stands before the same
// name without it, and three pairs of names stand the other way round.
bool AtlasOwnException(const std::string& before, const std::string& after) {
    static const std::set<std::pair<std::string, std::string>> pairs = {
        {"LAURIER, BOUL.", "LAURIER OUEST, AV."},
        {"PETITE-COTE, MONTEE DE LA", "PETITE-COTE, CH. DE LA"},
        {"VAUDRY, RUE", "VAUDRY RUE DE L'ILE"},
    };
    return before == after + "." || pairs.count({before, after}) > 0;
}

TEST(AnyIndex, HoldsRecordsThenOneTerminator) {
    int count = 0;
    while (streets[count][STREET_NAME] != nullptr) {
        ++count;
    }
    ASSERT_GT(count, 0);
    for (int field = 0; field < STREET_FIELDS; ++field) {
        EXPECT_EQ(streets[count][field], nullptr) << "terminator field " << field;
    }
}

TEST(AnyIndex, OnlyTheGridReferenceMayBeMissingAndTextIsPlainAscii) {
    for (int row = 0; streets[row][STREET_NAME] != nullptr; ++row) {
        for (int field = 0; field < STREET_FIELDS; ++field) {
            const char* text = streets[row][field];
            if (text == nullptr) {
                EXPECT_EQ(field, STREET_GRID) << "row " << row;
                continue;
            }
            EXPECT_NE(text[0], '\0') << "row " << row << " field " << field;
            for (const char* c = text; *c != '\0'; ++c) {
                const auto byte = static_cast<unsigned char>(*c);
                ASSERT_TRUE(byte >= 0x20 && byte < 0x7F) << "row " << row << ": " << text;
            }
        }
    }
}

TEST(AnyIndex, EveryCodeNamesACommunityExactly) {
    for (int row = 0; streets[row][STREET_NAME] != nullptr; ++row) {
        EXPECT_NE(ruvalis::community_name_for_code(streets[row][STREET_COMMUNITY]), nullptr)
            << "row " << row << ": " << streets[row][STREET_COMMUNITY];
    }
}

TEST(AnyIndex, NamesStandInTheAtlasOrder) {
    for (int row = 1; streets[row][STREET_NAME] != nullptr; ++row) {
        const std::string before = streets[row - 1][STREET_NAME];
        const std::string name = streets[row][STREET_NAME];
        if (atlas_name_before(name, before)) {
            EXPECT_TRUE(AtlasOwnException(before, name))
                << "row " << row << ": \"" << before << "\" before \"" << name << '"';
        }
    }
}

TEST(AnyIndex, TheOrderRuleReadsAsTheAtlasDoes) {
    EXPECT_TRUE(atlas_name_before("ADELARD-PERRAULT, RUE", "ADELARD, RUE"));
    EXPECT_TRUE(atlas_name_before("ALFRED CRESCENT, RUE", "ALFRED-BERNIER, RUE"));
    EXPECT_TRUE(atlas_name_before("100e AV.", "10e AV."));
    EXPECT_TRUE(atlas_name_before("10e AV.", "10e AV. N"));
    EXPECT_FALSE(atlas_name_before("McDUFF, RUE", "MARSHALL, AV."));
    EXPECT_TRUE(AtlasOwnException("1ere AV. N.", "1ere AV. N"));
    EXPECT_FALSE(AtlasOwnException("ZURICH, RUE DE", "ATLAS, RUE"));
}

}  // namespace
