// The loose search over a made-up index: which names each typed text finds,
// and in which order the four groups come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/compare.h"
#include "search/loose.h"
#include "search/tables.h"

// Checks the loose street search against a made-up fixture index. Found turns a Typed input into a
// Criteria, runs find_streets_loosely and collects the reported names in the order the callback
// gets them. ExpectAll compares each Case's whole list with that result, so most tests are tables
// of typed text and expected names. The expected lists fix the group order, with exact matches
// first and the slip group last. Two tests call LooseSearch::group_of on a single record to check
// which group it falls in.
extern const char* const loose_fixture[][STREET_FIELDS];

namespace {

using Names = std::vector<std::string>;

// Only street is required, so a case can write {"text"} and leave type, direction and community
// open.
struct Typed {
    std::string street;
    std::string type = "";  // a word of a type, as --type takes it; "" for any
    std::string direction = "";
    std::string community = "";  // a code
};

Names Found(const Typed& typed) {
    ruvalis::Criteria criteria;
    criteria.street = typed.street;
    // An empty type word becomes -1, the index these cases use for any type; a non-empty word is
    // looked up through find_street_type_by_word.
    criteria.type_index = typed.type.empty() ? -1 : ruvalis::find_street_type_by_word(typed.type);
    criteria.direction = typed.direction;
    criteria.community = typed.community;
    Names found;
    // Names are pushed as the search reports them, so the vector's order is the order under test.
    ruvalis::find_streets_loosely(criteria, loose_fixture, [&found](const StreetRecord& record) {
        found.push_back(record[STREET_NAME]);
    });
    return found;
}

// One table row: a label shown on failure, the input, and the names expected in exact order.
struct Case {
    const char* what;
    Typed typed;
    Names found;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Comparing whole vectors checks both which names come and their order; the message names
        // the case and the typed street.
        EXPECT_EQ(Found(c.typed), c.found) << c.what << ": '" << c.typed.street << "'";
    }
}

// For "grive est", GRIVE EST, BOUL. comes first as an exact match, then GRIVE-DE-L'EST with the
// words in the typed order, then EST-DE-LA-GRIVE with them reversed, then GRIBE EST one letter
// off. For "est grive" the reversed and in-order roles swap, and the two any-order names keep
// their index order. For "pins", the exact search's PINS, RUE DES comes before COTE-DES-PINS.
TEST(LooseSearch, ListsTheExactMatchesThenInOrderThenAnyOrderThenWithASlip) {
    ExpectAll(
        {{"the four groups",
          {"grive est"},
          {"GRIVE EST, BOUL.", "GRIVE-DE-L'EST, RUE", "EST-DE-LA-GRIVE, RUE", "GRIBE EST, RUE"}},
         {"each group in index order",
          {"est grive"},
          {"EST-DE-LA-GRIVE, RUE", "GRIVE EST, BOUL.", "GRIVE-DE-L'EST, RUE", "GRIBE EST, RUE"}},
         {"the exact search's own matches first",
          {"pins"},
          {"PINS, RUE DES", "COTE-DES-PINS, CH. DE LA"}},
         {"no text: the whole index, as the exact search lists it", {""}, [] {
              // Builds the expected list by walking the fixture to the row whose name is null, so
              // every row before that terminator is expected, in index order.
              Names all;
              for (int row = 0; loose_fixture[row][STREET_NAME] != nullptr; ++row) {
                  all.push_back(loose_fixture[row][STREET_NAME]);
              }
              return all;
          }()}});
}

// Each typed word must start a different word of the name. For "st st", STE and ST in STE-CLAIRE
// ST. O. are two words, so both typed words are placed. For "rue rue", no name holds RUE twice, so
// nothing matches. One word with no ASCII form, as in "東京 grive", sinks the whole text even though
// grive alone matches.
TEST(LooseSearch, WordsInAnyOrderEachTheStartOfADifferentWord) {
    ExpectAll({
        {"the type word first", {"rue alouette"}, {"ALOUETTE-BLEUE, RUE DE L'", "ALOUETTE, RUE"}},
        {"hyphen as a space", {"marche hirondelle"}, {"MARCHE-HIRONDELLE, RUE DU"}},
        {"a comma without a space", {"emile pelletier"}, {"EMILE-PELLETIER,RUE"}},
        {"starts of words", {"pel em"}, {"EMILE-PELLETIER,RUE"}},
        {"a word that starts two words matches both", {"st st"}, {"STE-CLAIRE ST. O."}},
        {"but one word of the name serves one typed word only", {"rue rue"}, {}},
        {"digits", {"av 10e"}, {"10e AV."}},
        {"digits as the exact search reads them", {"10e av"}, {"10e AV."}},
        {"accents and hyphens typed", {"Émile-Pelletier"}, {"EMILE-PELLETIER,RUE"}},
        {"accents folded", {"pelletier émile"}, {"EMILE-PELLETIER,RUE"}},
        {"text with no ASCII form", {"東京 grive"}, {}},
    });
}

// The pairs hold in both directions: saint finds ST and st finds SAINT. For "claire street",
// STREET fits the type ST. in STE-CLAIRE ST. O.
TEST(LooseSearch, SaintStAndTheWordsOfATypeStandForOneAnother) {
    ExpectAll({
        {"saint for st", {"saint felix"}, {"SAINT-FELIX, AV.", "ST-FELIX, RUE"}},
        {"st for saint", {"st felix"}, {"SAINT-FELIX, AV.", "ST-FELIX, RUE"}},
        {"sainte for ste", {"sainte claire"}, {"STE-CLAIRE ST. O."}},
        {"avenue for av", {"avenue verger"}, {"VERGER, AV. DU"}},
        {"av for av.", {"av grive"}, {"GRIVE, AV."}},
        {"boulevard for boul", {"boulevard erabliere"}, {"ERABLIERE, BOUL. DE L'"}},
        {"street for st", {"claire street"}, {"STE-CLAIRE ST. O."}},
    });
}

// French, English and one-letter forms of a direction stand for one another, but only within one
// direction, so "grive nord" finds nothing. In "grive west", WEST fits OUEST, and being one letter
// from EST it also brings the EST names after it.
TEST(LooseSearch, DirectionWordsStandForOneAnother) {
    ExpectAll({
        {"ouest for o.", {"ste-claire ouest"}, {"STE-CLAIRE ST. O."}},
        {"west for o.", {"claire west"}, {"STE-CLAIRE ST. O."}},
        {"w for o.", {"claire w"}, {"STE-CLAIRE ST. O."}},
        {"o for ouest", {"grive o"}, {"GRIVE OUEST, BOUL."}},
        {"west for ouest, and one slip from EST",
         {"grive west"},
         {"GRIVE OUEST, BOUL.", "EST-DE-LA-GRIVE, RUE", "GRIBE EST, RUE", "GRIVE EST, BOUL.",
          "GRIVE-DE-L'EST, RUE"}},
        {"east for est",
         {"grive east"},
         {"GRIVE EST, BOUL.", "GRIVE-DE-L'EST, RUE", "EST-DE-LA-GRIVE, RUE", "GRIBE EST, RUE"}},
        {"nord for n", {"heron nord"}, {"HERON N, RUE"}},
        {"north for n", {"north heron"}, {"HERON N, RUE"}},
        {"s for sud", {"cormoran s"}, {"CORMORAN SUD, AV."}},
        {"south for sud", {"cormoran south"}, {"CORMORAN SUD, AV."}},
        {"but not for another direction", {"grive nord"}, {}},
    });
}

// The loose search must give back exactly what find_streets gives for text of only punctuation and
// spaces. The second check keeps each text to fewer than three rows, so agreement does not come
// from both listing every record.
TEST(LooseSearch, ATextWithNoLetterOrDigitFindsWhatTheExactSearchFinds) {
    for (const char* text : {"'", "-", "...", " ", "'-", ", ."}) {
        ruvalis::Criteria criteria;
        criteria.street = text;
        Names exact;
        ruvalis::find_streets(criteria, loose_fixture, [&exact](const StreetRecord& record) {
            exact.push_back(record[STREET_NAME]);
        });
        EXPECT_EQ(Found({text}), exact) << "'" << text << "'";
        EXPECT_LT(exact.size(), 3u) << "'" << text << "'";
    }
}

// Articles may be typed though absent, or left out though present. The A in CABANE-A-MIEL is
// treated as an ordinary word. When the text holds nothing but articles, they are not dropped:
// "la" must then start a word, which is how LAFLEUR comes in.
TEST(LooseSearch, ArticlesMayBeLeftOutOrTyped) {
    ExpectAll({
        {"typed and in the name", {"cote des pins"}, {"COTE-DES-PINS, CH. DE LA"}},
        {"typed, not in the name", {"la marche hirondelle"}, {"MARCHE-HIRONDELLE, RUE DU"}},
        {"elided", {"marche de l'hirondelle"}, {"MARCHE-HIRONDELLE, RUE DU"}},
        {"left out", {"erabliere"}, {"ERABLIERE, BOUL. DE L'"}},
        {"a leading THE", {"esplanade"}, {"THE ESPLANADE"}},
        {"THE typed last", {"esplanade the"}, {"THE ESPLANADE"}},
        {"a word that is no article", {"cabane a miel"}, {"CABANE-A-MIEL, CH. DE LA"}},
        {"nothing but articles: they must match",
         {"la"},
         {"LAFLEUR, RUE", "CABANE-A-MIEL, CH. DE LA", "COTE-DES-PINS, CH. DE LA",
          "EST-DE-LA-GRIVE, RUE"}},
        {"nothing but articles, two",
         {"de la"},
         {"CABANE-A-MIEL, CH. DE LA", "COTE-DES-PINS, CH. DE LA", "EST-DE-LA-GRIVE, RUE"}},
    });
}

// A slip is one neighbour swap, one changed letter, one letter added or one removed. It counts
// only in a typed word of four letters or more: "reu" and "ur" are too short, and "aluoetet" needs
// two slips. "grivr" reaches every GRIVE name. "avneue" shows the slip is measured against AVENUE,
// which then stands for AV.
TEST(LooseSearch, OneSlipInAWordOfFourLettersOrMore) {
    ExpectAll({
        {"two neighbours swapped", {"aluoette"}, {"ALOUETTE-BLEUE, RUE DE L'", "ALOUETTE, RUE"}},
        {"another letter",
         {"grivr"},
         {"EST-DE-LA-GRIVE, RUE", "GRIVE EST, BOUL.", "GRIVE OUEST, BOUL.", "GRIVE-DE-L'EST, RUE",
          "GRIVE, AV."}},
        {"a letter more", {"verrger"}, {"VERGER, AV. DU"}},
        {"a letter less", {"lafleu"}, {"LAFLEUR, RUE"}},
        {"a letter less inside", {"lafeur"}, {"LAFLEUR, RUE"}},
        {"a slip beside a word that matches",
         {"rue alouetet"},
         {"ALOUETTE-BLEUE, RUE DE L'", "ALOUETTE, RUE"}},
        {"a slip in another word of the family", {"avneue verger"}, {"VERGER, AV. DU"}},
        {"not in a word of three letters", {"reu"}, {}},
        {"nor of two", {"ur alouette"}, {}},
        {"nor two slips", {"aluoetet"}, {}},
    });
}

// The second, third and fourth fields of Typed are the type word, direction and community code.
// With an empty street and type street, ST. in STE-CLAIRE ST. O. is taken as the type while STE,
// the first word, is not. Direction E finds none of the EST names, and the community code is
// compared exactly.
TEST(LooseSearch, FiltersByTypeDirectionAndCommunity) {
    ExpectAll({
        {"a type word anywhere after the first word",
         {"grive", "boulevard"},
         {"GRIVE EST, BOUL.", "GRIVE OUEST, BOUL."}},
        {"the type by its abbreviation",
         {"grive", "boul"},
         {"GRIVE EST, BOUL.", "GRIVE OUEST, BOUL."}},
        {"a type word before the article", {"erabliere", "boulevard"}, {"ERABLIERE, BOUL. DE L'"}},
        {"a French avenue", {"verger", "ave"}, {"VERGER, AV. DU"}},
        {"never the first word", {"", "street"}, {"STE-CLAIRE ST. O."}},
        {"the direction as in the exact search", {"claire", "", "O"}, {"STE-CLAIRE ST. O."}},
        {"a direction word is no direction", {"grive", "", "E"}, {}},
        {"the community exactly",
         {"grive", "", "", "M"},
         {"GRIVE EST, BOUL.", "GRIVE OUEST, BOUL.", "GRIVE-DE-L'EST, RUE", "GRIBE EST, RUE"}},
    });
}

// Found by the exact rule, found loosely: whatever the fixture's names and
// the starts of them, the exact search's matches come first in the loose one.
TEST(LooseSearch, EveryExactMatchIsALooseOne) {
    for (int row = 0; loose_fixture[row][STREET_NAME] != nullptr; ++row) {
        const std::string name = loose_fixture[row][STREET_NAME];
        // Every prefix is tried, from the empty text to the full name, so each row is checked size
        // + 1 times.
        for (std::size_t length = 0; length <= name.size(); ++length) {
            ruvalis::Criteria criteria;
            criteria.street = name.substr(0, length);
            // A LooseSearch is built for one set of criteria and then asked about a single record,
            // without walking the index.
            ruvalis::LooseSearch search(criteria);
            // Every prefix of a name must put that name in EXACT; this is what lets exact matches
            // head the loose list.
            EXPECT_EQ(search.group_of(loose_fixture[row]), ruvalis::LooseGroup::EXACT)
                << name << " / '" << criteria.street << "'";
        }
    }
}

// Many typed words that each match many words of a long name: the answer
// comes without trying every way of putting the words on one another.
TEST(LooseSearch, ManyWordsOnALongName) {
    // Forty name words SA and forty typed words s, so every typed word fits every name word and
    // the pairings to search through number 40 factorial.
    std::string name;
    std::string typed;
    for (int word = 0; word < 40; ++word) {
        name += "SA ";
        typed += "s ";
    }
    // A hand-built record with the fixtures' four fields (name, community, page, grid) and a null
    // grid.
    const char* const record[STREET_FIELDS] = {name.c_str(), "M", "1", nullptr};
    const auto group_of = [&record](const std::string& street) {
        ruvalis::Criteria criteria;
        criteria.street = street;
        return ruvalis::LooseSearch(criteria).group_of(record);
    };
    // Forty s over forty SA pair up one to one in order.
    EXPECT_EQ(group_of(typed), ruvalis::LooseGroup::IN_ORDER);
    EXPECT_EQ(group_of(typed + "s"), ruvalis::LooseGroup::NONE);  // one word too many
    // As many typed words as name words, one name word that none of them fits.
    const std::string with_other = name.substr(3) + "XY";
    const char* const one_other[STREET_FIELDS] = {with_other.c_str(), "M", "1", nullptr};
    ruvalis::Criteria all_s;
    all_s.street = typed;
    EXPECT_EQ(ruvalis::LooseSearch(all_s).group_of(one_other), ruvalis::LooseGroup::NONE);
    // The last typed word fits only the first name word, which the others
    // must then leave to it.
    const std::string shifted = "SX " + name.substr(3);
    const char* const other[STREET_FIELDS] = {shifted.c_str(), "M", "1", nullptr};
    ruvalis::Criteria criteria;
    criteria.street = typed.substr(2) + "sx";
    EXPECT_EQ(ruvalis::LooseSearch(criteria).group_of(other), ruvalis::LooseGroup::ANY_ORDER);
}

TEST(LooseSearch, ATypeOutsideTheTableFindsNothing) {
    ruvalis::Criteria criteria;
    criteria.street = "grive";
    // street_type_count() is one past the last valid index, so this type matches no record instead
    // of being read as any type.
    criteria.type_index = ruvalis::street_type_count();
    Names found;
    ruvalis::find_streets_loosely(criteria, loose_fixture, [&found](const StreetRecord& record) {
        found.push_back(record[0]);
    });
    EXPECT_EQ(found, Names{});
}

}  // namespace
