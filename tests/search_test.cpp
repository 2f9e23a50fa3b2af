// The search walk over an index, with the community filter, and the folding
// of what the user types. Most cases run on a made-up fixture index whose
// codes begin one another (M, MA, MC, McM, MSH; LA, LAS).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gazetteer.h"
#include "search/fold.h"
#include "search/search.h"
#include "search/tables.h"

// Tests find_streets over a made-up fixture, and fold_to_ascii on its own. Find runs a search and
// returns "name / community" strings in callback order; Street and InCommunity each build a
// Criteria with one field set and the others at their defaults. The community tests show that
// codes are compared whole and with case, so M does not admit MA or MC. The other tests cover the
// type filter, how typed accents and punctuation fold, and text that cannot fold, which must list
// nothing rather than everything.
extern const char* const search_fixture[][STREET_FIELDS];

namespace {

using ruvalis::Criteria;

std::vector<std::string> Find(const Criteria& criteria) {
    std::vector<std::string> found;
    ruvalis::find_streets(criteria, search_fixture, [&found](const StreetRecord& record) {
        // Appending the community keeps rows with the same name apart in failure output, and a
        // repeated row stays as two entries.
        found.push_back(std::string(record[STREET_NAME]) + " / " + record[STREET_COMMUNITY]);
    });
    return found;
}

Criteria Street(std::string text) {
    Criteria criteria;
    criteria.street = std::move(text);
    return criteria;
}

Criteria InCommunity(std::string code) {
    Criteria criteria;
    criteria.community = std::move(code);
    return criteria;
}

using Names = std::vector<std::string>;

TEST(CommunityFilter, AdmitsOnlyTheExactCode) {
    // M admits only its own four rows, not those under MA, MC, McM or MSH, whose codes begin with
    // M; SAINTE-CATHERINE appears twice because the fixture holds it twice.
    EXPECT_EQ(Find(InCommunity("M")),
              (Names{"AVENUE-DU-PARC, RUE / M", "COTE-DES-NEIGES, CH. DE LA / M",
                     "SAINTE-CATHERINE, RUE / M", "SAINTE-CATHERINE, RUE / M"}));
    EXPECT_EQ(Find(InCommunity("MC")), (Names{"EMILE-JOURNAULT, AV. / MC"}));
    EXPECT_EQ(Find(InCommunity("McM")), (Names{"EMILE-NELLIGAN, RUE / McM"}));
    EXPECT_EQ(Find(InCommunity("LA")), (Names{"MAPLE PARKLANE / LA", "SAINT-LAURENT, BOUL. / LA"}));
    EXPECT_EQ(Find(InCommunity("MCM")), Names{});  // case counts
    EXPECT_EQ(Find(InCommunity("m")), Names{});
    EXPECT_STREQ(ruvalis::community_name_for_code("McM"), "McMasterville");
}

// Found by fuzzing: read as C text, "\0\0ri" was the empty code, any community.
TEST(CommunityFilter, ACodeWithANulAdmitsNothing) {
    // Each string is built with its length so the NULs stay inside it: the first and third would
    // read as empty C strings, and the second as M.
    for (const std::string& code :
         {std::string("\0\0ri", 4), std::string("M\0X", 3), std::string(1, '\0')}) {
        EXPECT_EQ(Find(InCommunity(code)), Names{}) << code.size();
    }
}

TEST(CommunityFilter, CombinesWithTheStreetText) {
    // "emile" alone finds both EMILE rows; McM keeps one, and MSH, which has no EMILE row, keeps
    // none.
    Criteria criteria = Street("emile");
    criteria.community = "McM";
    EXPECT_EQ(Find(criteria), (Names{"EMILE-NELLIGAN, RUE / McM"}));
    criteria.community = "MSH";
    EXPECT_EQ(Find(criteria), Names{});
}

TEST(Search, AllCriteriaEmptyListsEveryRecordInIndexOrderDuplicatesIncluded) {
    Names every;
    for (int row = 0; search_fixture[row][STREET_NAME] != nullptr; ++row) {
        every.push_back(std::string(search_fixture[row][STREET_NAME]) + " / " +
                        search_fixture[row][STREET_COMMUNITY]);
    }
    // Eleven rows, including both copies of SAINTE-CATHERINE; an empty Criteria must return them
    // all in index order.
    ASSERT_EQ(every.size(), 11u);
    EXPECT_EQ(Find(Criteria{}), every);
    EXPECT_EQ(Find(Street("sainte-cath")),
              (Names{"SAINTE-CATHERINE, RUE / M", "SAINTE-CATHERINE, RUE / M"}));
}

TEST(Search, TypeAndCommunityTogether) {
    Criteria avenues;
    // Only EMILE-JOURNAULT, AV. has the type AVENUE, and it is in MC, so adding community M
    // empties the result.
    avenues.type_index = ruvalis::find_street_type("AVENUE");
    EXPECT_EQ(Find(avenues), (Names{"EMILE-JOURNAULT, AV. / MC"}));
    avenues.community = "M";
    EXPECT_EQ(Find(avenues), Names{});
    Criteria beyond_the_table;
    // One past the last type index selects nothing instead of being read as no type filter.
    beyond_the_table.type_index = ruvalis::street_type_count();
    EXPECT_EQ(Find(beyond_the_table), Names{});
}

TEST(Search, TypedAccentsAndTypographyFoldToTheIndexSpelling) {
    // Typed text is folded before matching: Émile and E with a combining acute both become Emile,
    // ’ becomes ', and Œ becomes OE. A no-break or thin space folds to a plain space, which does
    // not match the hyphen in COTE-VERTU or SAINTE-CATHERINE.
    const struct {
        const char* typed;
        Names found;
    } cases[] = {
        {"Émile", {"EMILE-JOURNAULT, AV. / MC", "EMILE-NELLIGAN, RUE / McM"}},
        {"E\xCC\x81mile-N", {"EMILE-NELLIGAN, RUE / McM"}},  // E and a combining acute
        {"côte-v", {"COTE-VERTU, BOUL. / MA"}},
        {"CÔTE", {"COTE-DES-NEIGES, CH. DE LA / M", "COTE-VERTU, BOUL. / MA"}},
        {"l’île", {"L'ILE-BIZARD, RUE DE / MSH"}},
        {"Œuvre", {"OEUVRE, RUE DE L' / LAS"}},
        {"sainte\xE2\x80\x93"
         "cath",
         {"SAINTE-CATHERINE, RUE / M", "SAINTE-CATHERINE, RUE / M"}},
        {"côte\xC2\xA0"
         "vertu",
         {}},  // a no-break space is a space, and the name has a hyphen
        {"sainte\xE2\x80\x89"
         "cath",
         {}},  // so is a thin space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find(Street(c.typed)), c.found) << c.typed;
    }
}

TEST(Search, TextWithoutAnAsciiFormMatchesNothing) {
    // An accent typed alone has no letter to sit on: it is not the empty text,
    // which would list every street.
    for (const char* typed : {"東京", "Ωmega", "atlas🙂", "\xFF", "\xC3", "a\xC0\x80",
                              "\xED\xA0\x80", "\xCC\x81", "\xCC\x81\xCC\x88"}) {
        // Each text here has no ASCII form or is not valid UTF-8, and each must give no rows.
        EXPECT_EQ(Find(Street(typed)), Names{}) << typed;
    }
    Criteria strange_direction;
    // A direction with no ASCII form also lists nothing instead of leaving the direction open.
    strange_direction.direction = "Ω";
    EXPECT_EQ(Find(strange_direction), Names{});
}

// Very long, tab-, newline-, NUL- and DEL-filled and CJK inputs must each end with an empty list.
TEST(Search, BadInputAUserCanGiveEndsSoundly) {
    const std::string pasted(10000, 'a');
    EXPECT_EQ(Find(Street(pasted)), Names{});
    EXPECT_EQ(Find(Street("atlas" + std::string(10000, ' '))), Names{});
    EXPECT_EQ(Find(Street("at\tlas")), Names{});
    EXPECT_EQ(Find(Street("atlas\n")), Names{});
    // The length argument keeps the NUL as the fourth of six characters, so the text is not cut
    // short at it.
    EXPECT_EQ(Find(Street(std::string("atl\0as", 6))), Names{});
    EXPECT_EQ(Find(Street(std::string(4000, '\x7F'))), Names{});
    std::string chinese;
    for (int i = 0; i < 3000; ++i) {
        chinese += "街";
    }
    EXPECT_EQ(Find(Street(chinese)), Names{});
}

// Every case must fold, including the empty text. ASCII, tabs and control bytes stay as they are,
// Œ and ß become two letters, and a trailing combining accent is dropped. The multi-byte quotes,
// dashes and spaces fold to the ASCII forms the expected strings show.
TEST(Fold, LettersWithAccentsBecomePlainLetters) {
    const struct {
        const char* typed;
        const char* folded;
    } cases[] = {
        {"", ""},
        {"ATLAS, rue", "ATLAS, rue"},
        {"Émile-Côté", "Emile-Cote"},
        {"àâäçéèêëîïôöùûüÿ", "aaaceeeeiioouuuy"},
        {"ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸ", "AAACEEEEIIOOUUUY"},
        {"Œuf œil Æ æ ß", "OEuf oeil AE ae ss"},
        {"Łódź Ševčík", "Lodz Sevcik"},
        {"l’Île d‘Orléans", "l'Ile d'Orleans"},
        {"Saint\xE2\x80\x90Laurent \xE2\x80\x94 nord", "Saint-Laurent - nord"},
        {"A\xE2\x80\xAF"
         "B\xC2\xA0"
         "C",
         "A B C"},
        // U+2000 to U+200A: the typographic spaces, the thin space U+2009 among them.
        {"a\xE2\x80\x80"
         "b\xE2\x80\x89"
         "c\xE2\x80\x8A"
         "d",
         "a b c d"},
        {"Cafe\xCC\x81", "Cafe"},
        {"\t\x01\x7F", "\t\x01\x7F"},
    };
    for (const auto& c : cases) {
        const auto folded = ruvalis::fold_to_ascii(c.typed);
        ASSERT_TRUE(folded.has_value()) << c.typed;
        EXPECT_EQ(*folded, c.folded) << c.typed;
    }
}

// Refusal is an empty optional: characters with no ASCII form, byte sequences that are not valid
// UTF-8, an embedded NUL and a lone combining accent all give one.
TEST(Fold, TextWithoutAnAsciiFormOrNotUtf8IsRefused) {
    for (const std::string& typed :
         {std::string("東京"), std::string("×"), std::string("€"), std::string("🙂"),
          std::string("\xFF"), std::string("\xC3"), std::string("\xC0\xAF"),
          std::string("\xE0\x80\xAF"), std::string("\xED\xA0\x80"), std::string("\xF4\x90\x80\x80"),
          std::string("a\0b", 3), std::string("\xCC\x81"), std::string("\xE2\x80\x8B")}) {
        EXPECT_FALSE(ruvalis::fold_to_ascii(typed).has_value()) << typed;
    }
}

}  // namespace
