// The matching rule, on the atlas's own names, and the ASCII comparison it
// stands on.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ascii.h"
#include "search/compare.h"

namespace {

using ruvalis::compare;

// compare reads any negative type index as any type.
const int ANY = -1;
// These are the street_types rows the cases pass to compare;
// ATypeIndexOutsideTheTableMatchesNothing treats 17 and above as outside the table.
const int AUTOROUTE = 0, AVENUE = 1, BOULEVARD = 2, CHEMIN = 3, LANE = 8, LINE = 9, PARK = 10,
          PLACE = 11, ROAD = 13, STREET = 14, VOIE = 16;

// One call of compare with its expected result: 0 when the name matches, 1 when it does not.
struct Case {
    const char* name;
    const char* text;
    int type;
    const char* direction;
    int result;
};

// EXPECT rather than ASSERT lets every failing case report, each with its own inputs.
void ExpectAll(const std::initializer_list<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(compare(c.name, c.text, c.type, c.direction), c.result)
            << '"' << c.name << "\" text '" << c.text << "' type " << c.type << " direction \""
            << c.direction << '"';
    }
}

TEST(Compare, WorkedExamplesOfTheAtlasIndex) {
    // The direction must equal the name's suffix letter, and an empty direction admits any name:
    // "100e AV. E." matches with E or "", not with O, and "100e AV." fails with E.
    ExpectAll({
        {"100e AV. E.", "100", AVENUE, "E", 0},
        {"100e AV. E.", "100", AVENUE, "O", 1},
        {"100e AV. E.", "100", AVENUE, "", 0},
        {"100e AV.", "100", ANY, "E", 1},
        {"100e AV.", "100e av.", ANY, "", 0},
        {"100e AV.", "100e av. e", ANY, "", 1},
        {"10e AV. N", "10", AVENUE, "N", 0},
        {"10e AV. N", "10", AVENUE, "S", 1},
        {"1ere AV. N.", "1ere", AVENUE, "N", 0},
        {"ATLAS, RUE", "atlas", ANY, "", 0},
        {"ATLAS, RUE", "atlas", ANY, "E", 1},
        {"ATLAS, RUE", "atlas", AVENUE, "", 1},
        {"SHERBROOKE EST, RUE", "sherbrooke", ANY, "E", 1},
        {"ZURICH, RUE DE", "zur", ANY, "", 0},
        {"ZURICH, RUE DE", "zur", STREET, "", 1},
        {"THE BOULEVARD", "boul", ANY, "", 0},
        {"THE BOULEVARD", "the b", ANY, "", 0},
        {"THE BOULEVARD", "he", ANY, "", 1},
        {"GRAND BOULEVARD E", "grand", BOULEVARD, "E", 0},
        {"DELMEADE, CH..", "del", CHEMIN, "", 0},
        {"SHERBROOKE ST.", "sher", STREET, "", 0},
        {"ADOLPHE-CHAPLEAU, BOUL.", "adol", BOULEVARD, "", 1},
        {"AVENUE AVE.", "avenue", AVENUE, "", 0},
    });
}

// A type word must stand as a word of its own at the end of the stem: "RD"
// ends BOULEVARD but does not make it a road, nor "LANE" a PARKLANE a lane.
TEST(Compare, TypeWordMustNotContinueALongerWord) {
    // "THE BOULEVARD" ends in "RD" and "MAPLE PARKLANE" in "LANE", yet neither is a road or a
    // lane, while "ACADEMY RD." is a road.
    ExpectAll({
        {"THE BOULEVARD", "", ROAD, "", 1},
        {"THE BOULEVARD", "", BOULEVARD, "", 0},
        {"GRAND BOULEVARD E", "", ROAD, "E", 1},
        {"GRAND BOULEVARD", "", ROAD, "", 1},
        {"MAPLE PARKLANE", "", LANE, "", 1},
        {"MAPLE PARKLANE", "", PARK, "", 0},
        {"ACADEMY RD.", "", ROAD, "", 0},
        {"3AV.", "", AVENUE, "", 1},
        {"AV.", "", AVENUE, "", 0},
        {"14e RUE,PL.", "", PLACE, "", 0},
        {"ANGE-GARDIEN N.,BOUL. DE L'", "", ANY, "", 0},
    });
}

TEST(Compare, EmptyStreetTextLeavesTypeAndDirectionToDecide) {
    // With no text, a name passes on its type and direction alone: "ATLAS, RUE" fails with N
    // because it has no suffix.
    ExpectAll({
        {"ZURICH, RUE DE", "", ANY, "", 0},
        {"10e AV. N", "", ANY, "N", 0},
        {"1ere AV. N.", "", ANY, "N", 0},
        {"100e AV. E.", "", ANY, "N", 1},
        {"ATLAS, RUE", "", ANY, "N", 1},
        {"ZURICH, RUE DE", "", AVENUE, "", 1},
    });
}

TEST(Compare, DirectionUsesItsFirstCharacterWithItsCase) {
    // Only the direction's first character counts, case included: "EST" finds E, but "e" does not.
    ExpectAll({
        {"100e AV. E.", "", ANY, "EST", 0},
        {"100e AV. E.", "", ANY, "Ouest", 1},
        {"100e AV. E.", "", ANY, "e", 1},
        {"10e AV. N", "", ANY, "n", 1},
        {"100e AV. E.", "100e av. e", ANY, "E", 0},
        {"100e AV. E.", "100e av. e", ANY, "O", 1},
        // With no direction asked, a suffix is set aside all the same ...
        {"100e AV. E.", "", AVENUE, "", 0},
        {"100e AV.", "", AVENUE, "", 0},
        // ... but not a lower-case letter, nor one glued to its word.
        {"BENOiT, RUE", "", ANY, "", 0},
        {"STE-CATHERINE ST. O.", "", STREET, "", 0},
        {"STE-CATHERINE ST. O.", "", STREET, "O", 0},
    });
}

TEST(Compare, LeadingTheMayBeLeftOutAndNothingElse) {
    // Only a leading "THE " may be skipped, and only as a whole word: "boulevard" finds "THE
    // BOULEVARD", "e boulevard" does not, and "atre" does not find "THEATRE".
    ExpectAll({
        {"THE BOULEVARD", "THE", ANY, "", 0},
        {"THE BOULEVARD", "BOULEVARD", ANY, "", 0},
        {"THE BOULEVARD", "the boulevard", ANY, "", 0},
        {"THE BOULEVARD", "boulevard x", ANY, "", 1},
        {"THE BOULEVARD", "e boulevard", ANY, "", 1},
        {"THEATRE, RUE DU", "atre", ANY, "", 1},
        {"THE", "", ANY, "", 0},
        {"THE", "x", ANY, "", 1},
    });
}

TEST(Compare, AbbreviationSlotsAndSharedWords) {
    // One abbreviation can serve two types: "LN." counts as LANE and as LINE, but not as PARK.
    ExpectAll({
        {"BROWN OWL LN.", "", LANE, "", 0},
        {"BROWN OWL LN.", "", LINE, "", 0},
        {"BROWN OWL LN.", "", PARK, "", 1},
        {"MILL LNWY", "", LANE, "", 0},
        {"OAK PKWY", "", PARK, "", 0},
        {"CAMILLIEN-HOUDE, VOIE", "", VOIE, "", 0},
        {"VOIE DU NORD, RUE", "", VOIE, "", 1},
        {"SUD, RUE", "", VOIE, "", 1},
        {"TRANS-CANADA, AUTOROUTE", "", AUTOROUTE, "", 0},
    });
}

// A name that is nothing but a suffix or a short type word must not be read before its start: "N"
// fails with direction N while " N" passes.
TEST(Compare, ShortNamesNeverReadBeforeTheirFirstCharacter) {
    ExpectAll({
        {"", "", ANY, "", 0},
        {"", "", ANY, "N", 1},
        {"", "", BOULEVARD, "", 1},
        {"N", "", ANY, "N", 1},
        {".", "", ANY, "N", 1},
        {".", "", AVENUE, "", 1},
        {" N", "", ANY, "N", 0},
        {" N.", "", ANY, "", 0},
        {"AB", "", BOULEVARD, "", 1},
        {"OKA", "", AUTOROUTE, "", 1},
        {"AV", "", AVENUE, "", 0},
        {"V", "", AVENUE, "", 1},
    });
}

TEST(Compare, TextLongerThanAnyNameMatchesNothing) {
    // Ten thousand characters is far longer than any name, so the text runs past the name's end;
    // trailing spaces and a tab fail the same way.
    const std::string pasted(10000, 'a');
    EXPECT_EQ(compare("ATLAS, RUE", pasted.c_str(), ANY, ""), 1);
    const std::string atlas_and_more = "atlas, rue" + std::string(10000, ' ');
    EXPECT_EQ(compare("ATLAS, RUE", atlas_and_more.c_str(), ANY, ""), 1);
    EXPECT_EQ(compare("ATLAS, RUE", "atlas\t", ANY, ""), 1);
}

TEST(Compare, ATypeIndexOutsideTheTableMatchesNothing) {
    // These include indices just past the table and INT_MAX, which must match nothing even when
    // the name and text would otherwise match.
    for (int type : {17, 18, 63, 64, 1000, INT_MAX}) {
        EXPECT_EQ(compare("ATLAS, RUE", "", type, ""), 1) << type;
        EXPECT_EQ(compare("100e AV.", "100", type, ""), 1) << type;
    }
    // INT_MIN is still negative, so it means any type rather than going out of range.
    EXPECT_EQ(compare("100e AV.", "", INT_MIN, ""), 0) << "any negative index is any type";
}

// What holds for any name, text, type and direction, on many made-up names
// built from the pieces the rule looks at: type words and their look-alikes,
// direction suffixes, separators and the characters around word boundaries.
TEST(Compare, PropertiesHoldOnMadeUpNames) {
    const std::vector<std::string> pieces = {
        "A",    "V",    "AV",       "AVE",  "AVENUE", "RD", "ROAD", "BOULEVARD", "BLVD", "LN",
        "LANE", "PARK", "PARKLANE", "VOIE", "ST",     "CH", "PL",   "THE ",      "RUE",  "E",
        "N",    "O",    "S",        " ",    ".",      "..", ",",    "-",         "'",    "1",
        "9e",   "av",   "rd",       "Ln",   "x",      "T",  "HE",   "\xC9",      "/",    "0",
    };
    const char* const directions[] = {"", "N", "S", "E", "O", "n", "x", ".", " ", "EST"};
    // The generator is a linear congruential one with a fixed seed, so every run builds the same
    // names; the high 33 bits are used.
    std::uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>(state >> 33);
    };
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        for (std::size_t parts = next() % 6; parts > 0; --parts) {
            name += pieces[next() % pieces.size()];
        }
        // substr cuts the text at most at the name's end, so it is a prefix of the name up to the
        // whole of it; one time in four a piece is appended, which yields texts that do not match
        // as well.
        const std::string text = name.substr(0, next() % (name.size() + 2)) +
                                 (next() % 4 == 0 ? pieces[next() % pieces.size()] : "");
        // This is the bound the rule must keep: the name starts with the text ignoring ASCII case,
        // or it starts with "THE " and the rest starts with the text.
        const bool starts = ruvalis::ascii_starts_with_nocase(name.c_str(), text.c_str()) ||
                            (ruvalis::ascii_strnicmp(name.c_str(), "THE ", 4) == 0 &&
                             ruvalis::ascii_starts_with_nocase(name.c_str() + 4, text.c_str()));
        // With any type and no direction, compare must give exactly the value of starts.
        EXPECT_EQ(compare(name.c_str(), text.c_str(), -1, ""), starts ? 0 : 1)
            << name << " / " << text;
        // Types from -2 to 18 cover negative indices, every row of the table, and indices past it.
        for (int type = -2; type < 19; ++type) {
            for (const char* direction : directions) {
                const int result = compare(name.c_str(), text.c_str(), type, direction);
                // ASSERT ends the test at the first failure instead of reporting across thousands
                // of names.
                ASSERT_TRUE(result == 0 || result == 1);
                if (result == 0) {
                    // Type and direction can only narrow a match, never admit a name whose text
                    // does not start it.
                    ASSERT_TRUE(starts) << name << " / " << text;
                }
            }
        }
    }
}

TEST(AsciiComparison, BoundedCaseInsensitiveAndIndependentOfTheLocale) {
    struct {
        const char *a, *b;
        std::size_t n;
        int sign;
    } const cases[] =
        {
            {"abc", "ABD", 2, 0},    {"abc", "ABD", 3, -1},  {"ABD", "abc", 3, 1},
            {"ab", "abc", 2, 0},     {"ab", "abc", 3, -1},   {"", "", 5, 0},
            {"x", "y", 0, 0},        {"a\0x", "a\0y", 3, 0}, {"[", "{", 1, -1},
            {"\xC9", "\xE9", 1, -1},  // no folding above 0x7F, whatever the locale
        };
    for (const auto& c : cases) {
        // Only the sign is checked, because the size of the result is not part of the rule.
        const int result = ruvalis::ascii_strnicmp(c.a, c.b, c.n);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b << " / " << c.n;
    }
    // An empty prefix starts any name, and a prefix longer than the name starts none.
    EXPECT_TRUE(ruvalis::ascii_starts_with_nocase("ATLAS, RUE", "atl"));
    EXPECT_TRUE(ruvalis::ascii_starts_with_nocase("ATLAS", ""));
    EXPECT_FALSE(ruvalis::ascii_starts_with_nocase("ATL", "atlas"));
    // Bytes above 0x7F are not folded, so "\xE9" does not start "\xC9RABLES".
    EXPECT_FALSE(ruvalis::ascii_starts_with_nocase("\xC9RABLES", "\xE9"));
}

}  // namespace
