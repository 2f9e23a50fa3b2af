// The matching rule: does a street name satisfy the user's street text, street
// type and direction?
//
// Defined here, inline, because every search calls it once for each of the
// index's records: inlined into the walk, a name that cannot match costs a
// couple of byte comparisons.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>

#include "ascii.h"
#include "gazetteer.h"

namespace ruvalis {

// Answers 0 when the street name matches, 1 otherwise, in the manner of a
// string comparison.
//
//   name        a street name of the index
//   text        the user's street text, ASCII; empty matches every name
//   type_index  a row of street_types, or any negative value for any type
//   direction   empty for any direction; otherwise only its first character
//               counts, compared with its case
//
// The text must start the name, ignoring case, or start it after a leading
// "THE ". The end of the name is read backwards as an optional ".", an
// optional direction suffix (separator and letter) and one optional separator;
// what is left is the stem, and a chosen type must be a word that ends the
// stem and does not continue a longer word. A separator is "." or a space.
//
// Works in place: no copy, no allocation; linear in the lengths of its texts.
inline int compare(const char* name, const char* text, int type_index, const char* direction);

namespace compare_detail {

enum { MATCH = 0, NO_MATCH = 1 };

// The matching looks at a few characters at the end of every record's name.
// A mix of names makes a branch on each test mispredict, so the tests read a
// table of character classes and combine with & rather than &&.
struct CharacterClasses {
    unsigned char separator[256];  // 1 or 0
    unsigned char direction_letter[256];
    // For screening type words: letters lowered, digits as they are, and
    // every other character (a word boundary) 0.
    unsigned char screen[256];
};

constexpr CharacterClasses make_character_classes() {
    CharacterClasses classes{};
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        classes.separator[c] = c == '.' || c == ' ';
        classes.direction_letter[c] = c == 'N' || c == 'S' || c == 'E' || c == 'O';
        classes.screen[c] = ascii_is_alnum(byte) ? ascii_lower(byte) : 0;
    }
    return classes;
}

inline constexpr CharacterClasses character_classes = make_character_classes();

// 1 or 0, to be combined with & and counted with arithmetic.
inline unsigned is_separator(char c) {
    return character_classes.separator[static_cast<unsigned char>(c)];
}

inline unsigned is_direction_letter(char c) {
    return character_classes.direction_letter[static_cast<unsigned char>(c)];
}

inline bool name_test(const char* name, const char* text) {
    // Only a name that starts like the text, or starts with a T, can pass.
    const unsigned char first = ascii_lower(static_cast<unsigned char>(name[0]));
    if (text[0] != '\0' && first != ascii_lower(static_cast<unsigned char>(text[0])) &&
        first != 't') {
        return false;
    }
    if (ascii_starts_with_nocase(name, text)) {
        return true;
    }
    // The user may leave out a leading "THE ", but no more than those four.
    return ascii_strnicmp(name, "THE ", 4) == 0 && ascii_starts_with_nocase(name + 4, text);
}

// The character at a position counted from 1; a position before the first
// character holds no character (it is neither a separator nor a letter).
inline char char_at(const char* name, std::ptrdiff_t position) {
    return position > 0 ? name[position - 1] : '\0';
}

// The steps that find the stem, on the name's characters as `at` gives them
// (1-based positions).
template <typename CharAt>
bool stem_steps(CharAt at, std::ptrdiff_t end, char wanted, std::size_t* stem_length) {
    end -= static_cast<std::ptrdiff_t>(at(end) == '.');
    const char letter = at(end);
    const unsigned suffix =
        is_separator(at(end - 1)) &
        (wanted != '\0' ? static_cast<unsigned>(letter == wanted) : is_direction_letter(letter));
    if (wanted != '\0' && !suffix) {
        return false;
    }
    end -= static_cast<std::ptrdiff_t>(2 * suffix);
    end -= static_cast<std::ptrdiff_t>(is_separator(at(end)));
    *stem_length = static_cast<std::size_t>(end);
    return true;
}

// Finds the length of the stem: the name without its final ".", its direction
// suffix and one separator. Answers false when the direction asked for is
// missing.
inline bool find_stem(const char* name, const char* direction, std::size_t* stem_length) {
    const auto end = static_cast<std::ptrdiff_t>(std::strlen(name));
    if (end < 4) {
        // A position read may fall before the first character.
        return stem_steps([name](std::ptrdiff_t position) { return char_at(name, position); }, end,
                          direction[0], stem_length);
    }
    // With four characters or more, every position read exists.
    return stem_steps([name](std::ptrdiff_t position) { return name[position - 1]; }, end,
                      direction[0], stem_length);
}

// A type word ends the stem when the stem's last characters are the word,
// case ignored, and the character before it is not a letter or a digit (or
// there is none): "RD" ends "THE BOULEVARD" but is not the type of that
// street. To reject most names at once, each word is first screened by the
// stem's last three characters, packed into a number, where every character
// that is not a letter or a digit (or is missing) counts as 0, a boundary:
// "AVE" screens as "ave", "AV" as boundary-"av". A word of one letter is
// screened by its letter and the boundary before it only.
inline unsigned screen_character(char c) {
    return character_classes.screen[static_cast<unsigned char>(c)];
}

inline unsigned screen_of(char a, char b, char c) {
    return screen_character(a) << 16 | screen_character(b) << 8 | screen_character(c);
}

struct TypeWord {
    const char* text;
    std::size_t length;
    unsigned screen;
    unsigned screen_mask;
};

struct TypeGroup {
    TypeWord words[STREET_TYPE_SLOTS];
    int count;
};

// Room for the groups of street_types, which holds 17.
constexpr int MAX_TYPE_GROUPS = 64;

// The words of each group with their lengths and screens, worked out on the
// first use and kept in static storage: no allocation.
inline const TypeGroup* type_groups() {
    struct Table {
        TypeGroup groups[MAX_TYPE_GROUPS];
    };
    static const Table table = [] {
        Table built{};
        for (int group = 0;
             group < MAX_TYPE_GROUPS && street_types[group][STREET_TYPE_CANONICAL] != nullptr;
             ++group) {
            TypeGroup& words = built.groups[group];
            for (int slot = 0; slot < STREET_TYPE_SLOTS && street_types[group][slot][0] != '\0';
                 ++slot) {
                const char* word = street_types[group][slot];
                const auto length = static_cast<std::ptrdiff_t>(std::strlen(word));
                words.words[words.count++] = {
                    word, static_cast<std::size_t>(length),
                    screen_of(char_at(word, length - 2), char_at(word, length - 1),
                              char_at(word, length)),
                    length == 1 ? 0xFFFFu : 0xFFFFFFu};
            }
        }
        return built;
    }();
    return table.groups;
}

// The rest of the test, for a word whose screen matched: its letters before
// the last three, and the boundary before it.
inline bool stem_ends_with_word(const char* name, std::size_t stem_length, const TypeWord& word) {
    if (word.length <= 2) {
        return true;  // the screen held the word and its boundary
    }
    if (word.length > stem_length) {
        return false;
    }
    const std::size_t start = stem_length - word.length;
    return ascii_strnicmp(name + start, word.text, word.length - 3) == 0 &&
           (start == 0 || screen_character(name[start - 1]) == 0);
}

// The group of a type index; null for any type.
inline const TypeGroup* type_group(int type_index) {
    if (type_index < 0) {
        return nullptr;
    }
    assert(type_index < MAX_TYPE_GROUPS &&
           street_types[type_index][STREET_TYPE_CANONICAL] != nullptr &&
           "type index past the last group");
    return &type_groups()[type_index];
}

inline bool type_test(const char* name, std::size_t stem_length, const TypeGroup& group) {
    const auto end = static_cast<std::ptrdiff_t>(stem_length);
    const unsigned screen =
        end >= 3 ? screen_of(name[end - 3], name[end - 2], name[end - 1])
                 : screen_of(char_at(name, end - 2), char_at(name, end - 1), char_at(name, end));
    for (int i = 0; i < group.count; ++i) {
        const TypeWord& word = group.words[i];
        if ((screen & word.screen_mask) == word.screen &&
            stem_ends_with_word(name, stem_length, word)) {
            return true;
        }
    }
    return false;
}

// compare with the type group already looked up, for a walk that asks about
// many names with the same criteria.
inline int compare_in_group(const char* name, const char* text, const TypeGroup* group,
                            const char* direction) {
    if (!name_test(name, text)) {
        return NO_MATCH;
    }
    if (group == nullptr && direction[0] == '\0') {
        return MATCH;  // the end of the name only matters to a type or a direction
    }
    std::size_t stem_length = 0;
    if (!find_stem(name, direction, &stem_length)) {
        return NO_MATCH;
    }
    if (group == nullptr) {
        return MATCH;
    }
    return type_test(name, stem_length, *group) ? MATCH : NO_MATCH;
}

}  // namespace compare_detail

inline int compare(const char* name, const char* text, int type_index, const char* direction) {
    using namespace compare_detail;
    return compare_in_group(name, text, type_group(type_index), direction);
}

}  // namespace ruvalis
