#include "search/loose.h"

#include <algorithm>
#include <string_view>

#include "data/ascii.h"
#include "search/tables.h"

namespace ruvalis {
namespace {

const std::string_view articles[] = {"DE", "DES", "DU", "LA", "LE", "LES", "L", "D", "THE"};

// Families of words that stand for one another in names, besides the
// street types' own: the index writes "STE-CATHERINE ST. O." where a user
// types "sainte catherine ouest" or "catherine west".
const std::vector<std::string> name_families[] = {
    {"SAINT", "ST"},       {"SAINTE", "STE"},    {"N", "NORD", "NORTH"},
    {"S", "SUD", "SOUTH"}, {"E", "EST", "EAST"}, {"O", "OUEST", "W", "WEST"}};

bool is_article(std::string_view word) {
    return std::find(std::begin(articles), std::end(articles), word) != std::end(articles);
}

bool starts_with(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool is_start_of(std::string_view start, std::string_view text) {
    return starts_with(text, start);
}

void to_upper(std::string& text) {
    for (char& c : text) {
        c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
    }
}

// Calls on_word(start, length) for each run of letters and digits in text.
template <typename OnWord>
void for_each_word(std::string_view text, OnWord&& on_word) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!ascii_is_alnum(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && ascii_is_alnum(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        on_word(start, at - start);
    }
}

// The words of a text, upper case.
std::vector<std::string> words_of(std::string text) {
    to_upper(text);
    std::vector<std::string> words;
    for_each_word(text, [&](std::size_t start, std::size_t length) {
        words.push_back(text.substr(start, length));
    });
    return words;
}

// Every family: Saint and St, Sainte and Ste, the directions, and each
// street type's words.
std::vector<std::vector<std::string>> all_families() {
    std::vector<std::vector<std::string>> families(std::begin(name_families),
                                                   std::end(name_families));
    for (int type = 0; type < street_type_count(); ++type) {
        families.push_back(street_type_words(type));
    }
    return families;
}

// True when one slip turns `typed` into the start of `word`: a character
// more or one less, another character, or two neighbours swapped. The slip
// stands where the two first differ; `typed` itself is no start of `word`.
bool one_slip_start(std::string_view typed, std::string_view word) {
    const std::size_t n = typed.size();
    std::size_t i = 0;
    while (i < n && i < word.size() && typed[i] == word[i]) {
        ++i;
    }
    if (i == n) {
        return false;  // no slip: typed already starts the word
    }
    const auto same = [&](std::size_t typed_from, std::size_t word_from, std::size_t count) {
        return word_from + count <= word.size() &&
               typed.substr(typed_from, count) == word.substr(word_from, count);
    };
    const bool other = same(i + 1, i + 1, n - i - 1) && i < word.size();
    const bool one_less = same(i + 1, i, n - i - 1);
    const bool one_more = same(i, i + 1, n - i);
    const bool swapped = i + 1 < n && i + 1 < word.size() && typed[i] == word[i + 1] &&
                         typed[i + 1] == word[i] && same(i + 2, i + 2, n - i - 2);
    return other || one_less || one_more || swapped;
}

}  // namespace

LooseSearch::LooseSearch(const Criteria& criteria) : m_criteria(criteria) {
    const std::optional<std::string> street = fold_to_ascii(criteria.street);
    const std::optional<std::string> direction = fold_to_ascii(criteria.direction);
    m_usable = street && direction && criteria.community.find('\0') == std::string::npos;
    if (!m_usable) {
        return;
    }
    m_text = *street;
    m_direction = *direction;
    const std::vector<std::vector<std::string>> families = all_families();
    const std::vector<std::string> words = words_of(m_text);
    // Punctuation alone ("'", "-") holds no word that must match, and would
    // otherwise admit every name.
    m_exact_only = words.empty() && !m_text.empty();
    const bool only_articles = std::all_of(words.begin(), words.end(), is_article);
    for (const std::string& word : words) {
        if (is_article(word) && !only_articles) {
            continue;  // may be left out, or typed
        }
        TypedWord typed{word, {}, {}};
        for (const std::vector<std::string>& family : families) {
            const auto reaches = [&](bool (*match)(std::string_view, std::string_view)) {
                return std::any_of(family.begin(), family.end(),
                                   [&](const std::string& member) { return match(word, member); });
            };
            if (reaches(is_start_of)) {
                typed.family_words.insert(typed.family_words.end(), family.begin(), family.end());
            }
            if (reaches(one_slip_start)) {
                // "avneue" reaches AV through AVENUE
                typed.slip_family_words.insert(typed.slip_family_words.end(), family.begin(),
                                               family.end());
            }
        }
        m_typed.push_back(std::move(typed));
    }
    m_candidates.resize(m_typed.size());
    if (criteria.type_index >= street_type_count()) {
        m_usable = false;  // a type outside the table admits nothing
    } else if (criteria.type_index >= 0) {
        m_type_words = street_type_words(criteria.type_index);
    }
}

void LooseSearch::split_name(const char* name) {
    m_name.assign(name);
    to_upper(m_name);
    m_words.clear();
    for_each_word(m_name, [this](std::size_t start, std::size_t length) {
        if (m_words.size() < 64) {
            m_words.emplace_back(start, length);
        }
    });
}

std::string_view LooseSearch::name_word(std::size_t index) const {
    return std::string_view(m_name).substr(m_words[index].first, m_words[index].second);
}

bool LooseSearch::plain_match(const TypedWord& typed, std::size_t index) const {
    const std::string_view word = name_word(index);
    return starts_with(word, typed.text) ||
           std::find(typed.family_words.begin(), typed.family_words.end(), word) !=
               typed.family_words.end();
}

bool LooseSearch::slip_match(const TypedWord& typed, std::size_t index) const {
    const std::string_view word = name_word(index);
    return one_slip_start(typed.text, word) ||
           std::find(typed.slip_family_words.begin(), typed.slip_family_words.end(), word) !=
               typed.slip_family_words.end();
}

LooseSearch::WordSet LooseSearch::words_matching(const TypedWord& typed, WordMatch match) const {
    WordSet words = 0;
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        if ((this->*match)(typed, w)) {
            words |= WordSet{1} << w;
        }
    }
    return words;
}

bool LooseSearch::type_admits() const {
    for (std::size_t i = 1; i < m_words.size(); ++i) {
        if (std::find(m_type_words.begin(), m_type_words.end(), name_word(i)) !=
            m_type_words.end()) {
            return true;
        }
    }
    return false;
}

// Each typed word, in its order, on a later word of the name than the one
// before: taking the earliest word each time finds such a choice if any.
bool LooseSearch::in_name_order() const {
    WordSet later = ~WordSet{0};
    for (const WordSet candidates : m_candidates) {
        const WordSet left = candidates & later;
        if (left == 0) {
            return false;
        }
        const WordSet earliest = left & (~left + 1);
        later = ~((earliest << 1) - 1);
    }
    return true;
}

// Each typed word on a different word of the name. Trying every choice
// would take time exponential in the number of words ("st st st st ..."), so
// the choice grows one typed word at a time, moving earlier words to other
// candidates where that frees one (augmenting paths): at most a typed word
// times a name word steps per typed word.
bool LooseSearch::assignable() {
    m_holder.assign(m_words.size(), m_candidates.size());  // no typed word yet
    for (std::size_t typed = 0; typed < m_candidates.size(); ++typed) {
        WordSet tried = 0;
        if (!place(typed, tried)) {
            return false;
        }
    }
    return true;
}

// Puts the typed word on a name word not in `tried`, moving the word's
// holder elsewhere if need be.
bool LooseSearch::place(std::size_t typed, WordSet& tried) {
    for (std::size_t word = 0; word < m_words.size(); ++word) {
        const WordSet bit = WordSet{1} << word;
        if ((m_candidates[typed] & bit) == 0 || (tried & bit) != 0) {
            continue;
        }
        tried |= bit;
        const std::size_t holder = m_holder[word];
        if (holder == m_candidates.size() || place(holder, tried)) {
            m_holder[word] = typed;
            return true;
        }
    }
    return false;
}

LooseGroup LooseSearch::group_of(const StreetRecord& record) {
    const char* name = record[STREET_NAME];
    if (!m_usable || (!m_criteria.community.empty() &&
                      !same_code(record[STREET_COMMUNITY], m_criteria.community.c_str()))) {
        return LooseGroup::NONE;
    }
    if (compare(name, m_text.c_str(), m_criteria.type_index, m_direction.c_str()) == 0) {
        return LooseGroup::EXACT;
    }
    if (m_exact_only) {
        return LooseGroup::NONE;
    }
    if (!m_direction.empty() && compare(name, "", -1, m_direction.c_str()) != 0) {
        return LooseGroup::NONE;
    }
    split_name(name);
    if (m_typed.size() > m_words.size()) {
        return LooseGroup::NONE;  // each typed word needs a word of its own
    }
    if (m_criteria.type_index >= 0 && !type_admits()) {
        return LooseGroup::NONE;
    }
    return group_by_words();
}

LooseGroup LooseSearch::group_by_words() {
    bool slipped = false;
    for (std::size_t t = 0; t < m_typed.size(); ++t) {
        m_candidates[t] = words_matching(m_typed[t], &LooseSearch::plain_match);
        // Only a word of four characters or more that matches no word of the
        // name may match with a slip.
        if (m_candidates[t] == 0 && m_typed[t].text.size() >= 4) {
            m_candidates[t] = words_matching(m_typed[t], &LooseSearch::slip_match);
            slipped = true;
        }
        if (m_candidates[t] == 0) {
            return LooseGroup::NONE;
        }
    }
    if (slipped) {
        return assignable() ? LooseGroup::WITH_SLIP : LooseGroup::NONE;
    }
    if (in_name_order()) {
        return LooseGroup::IN_ORDER;
    }
    return assignable() ? LooseGroup::ANY_ORDER : LooseGroup::NONE;
}

}  // namespace ruvalis
