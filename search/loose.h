// The forgiving search of ruvalis-lookup --loose: the words of the street
// text in any order, abbreviations and Saint/St for one another, articles
// left out, and one slip of the finger.
//
// A typed word matches a word of the name that starts with it, or a word of
// the same family when a word of that family starts with it: SAINT and ST,
// SAINTE and STE, the direction words (N, NORD and NORTH; S, SUD and SOUTH;
// E, EST and EAST; O, OUEST, W and WEST), and the words of each street type
// ("avenue" finds "AV.", "boul" finds "BOULEVARD", "ouest" finds "O.").
// Every typed word must match a different word of the name. The articles
// DE, DES, DU, LA, LE, LES, L, D and THE need match nothing, unless the text
// holds nothing but articles. A text that holds no letter or digit at all
// ("'", "-") finds only what the exact search finds. A typed word of four
// characters or more that matches no word may match one that it becomes the
// start of with one slip: a character more, one less, one other, or two
// neighbours swapped ("atlsa" finds "ATLAS").
//
// The listing comes in four groups, each in index order, each record once:
// what the exact search lists (the window's rule, with the same type,
// direction and community), then the records whose words match in the name's
// order, then in any order, then with a slip. The community and the
// direction filter as in the exact search; a type admits a name that holds a
// word of the type anywhere after its first word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/search.h"

namespace ruvalis {

enum class LooseGroup { EXACT, IN_ORDER, ANY_ORDER, WITH_SLIP, NONE };

class LooseSearch {
public:
    explicit LooseSearch(const Criteria& criteria);

    // False when the street text or the direction has no ASCII form: such
    // a search lists nothing.
    bool usable() const { return m_usable; }

    // Where the record stands in the listing, or NONE. Reuses buffers of its
    // own, so a walk allocates nothing once they have grown to a name's size.
    LooseGroup group_of(const StreetRecord& record);

private:
    // A typed word, the words of the families it reaches, and those of the
    // families it reaches with a slip.
    struct TypedWord {
        std::string text;
        std::vector<std::string> family_words;
        std::vector<std::string> slip_family_words;
    };
    using WordSet = std::uint64_t;  // bit i: the name's word i

    void split_name(const char* name);
    std::string_view name_word(std::size_t index) const;
    bool plain_match(const TypedWord& typed, std::size_t index) const;
    bool slip_match(const TypedWord& typed, std::size_t index) const;
    // The name's words that the typed word matches by `match`.
    using WordMatch = bool (LooseSearch::*)(const TypedWord&, std::size_t) const;
    WordSet words_matching(const TypedWord& typed, WordMatch match) const;
    bool type_admits() const;
    // The group of the current name by how its words match the typed
    // words, once the exact rule and the filters have had their say.
    LooseGroup group_by_words();
    bool in_name_order() const;
    bool assignable();
    bool place(std::size_t typed, WordSet& tried);

    Criteria m_criteria;
    bool m_usable = false;
    bool m_exact_only = false;              // a text with no letter or digit
    std::string m_text;                     // the folded street text, for the exact rule
    std::string m_direction;                // the folded direction
    std::vector<TypedWord> m_typed;         // the words that must match
    std::vector<std::string> m_type_words;  // the chosen type's words, BOUL too

    // The current record's name, upper case, its words as (start, length),
    // the first 64 of them, and for each typed word the words it matches.
    std::string m_name;
    std::vector<std::pair<std::size_t, std::size_t>> m_words;
    std::vector<WordSet> m_candidates;
    std::vector<std::size_t> m_holder;  // for each name word, the typed word on it
};

// Calls on_match(record, group) for each record the loose search lists, in
// the order of its groups.
template <typename OnMatch>
void find_streets_loosely_grouped(const Criteria& criteria, StreetTable table, OnMatch&& on_match) {
    LooseSearch search(criteria);
    if (!search.usable()) {
        return;
    }
    // The exact matches go out as they are found; the others wait for them.
    std::vector<StreetTable> later[3];
    for (StreetTable record = table; (*record)[STREET_NAME] != nullptr; ++record) {
        switch (search.group_of(*record)) {
            case LooseGroup::EXACT:
                on_match(*record, LooseGroup::EXACT);
                break;
            case LooseGroup::IN_ORDER:
                later[0].push_back(record);
                break;
            case LooseGroup::ANY_ORDER:
                later[1].push_back(record);
                break;
            case LooseGroup::WITH_SLIP:
                later[2].push_back(record);
                break;
            case LooseGroup::NONE:
                break;
        }
    }
    const LooseGroup groups[] = {LooseGroup::IN_ORDER, LooseGroup::ANY_ORDER,
                                 LooseGroup::WITH_SLIP};
    for (int group = 0; group < 3; ++group) {
        for (StreetTable record : later[group]) {
            on_match(*record, groups[group]);
        }
    }
}

// Calls on_match(record) for each record the loose search lists, in the
// order of its groups.
template <typename OnMatch>
void find_streets_loosely(const Criteria& criteria, StreetTable table, OnMatch&& on_match) {
    find_streets_loosely_grouped(
        criteria, table, [&on_match](const StreetRecord& record, LooseGroup) { on_match(record); });
}

}  // namespace ruvalis
