#include "compare.h"

#include <cassert>
#include <cstring>

#include "ascii.h"
#include "gazetteer.h"

namespace ruvalis {
namespace {

enum { MATCH = 0, NO_MATCH = 1 };

bool is_separator(char c) {
    return c == '.' || c == ' ';
}

bool is_direction_letter(char c) {
    return c == 'N' || c == 'S' || c == 'E' || c == 'O';
}

bool name_test(const char* name, const char* text) {
    if (ascii_starts_with_nocase(name, text)) {
        return true;
    }
    // The user may leave out a leading "THE ", but no more than those four.
    return ascii_strnicmp(name, "THE ", 4) == 0 && ascii_starts_with_nocase(name + 4, text);
}

// True when name[end - 2] is a separator and name[end - 1] is the letter
// asked for (or, with letter 0, any direction letter).
bool ends_with_direction(const char* name, std::size_t end, char letter) {
    if (end < 2 || !is_separator(name[end - 2])) {
        return false;
    }
    return letter != '\0' ? name[end - 1] == letter : is_direction_letter(name[end - 1]);
}

// Finds the length of the stem: the name without its final ".", its direction
// suffix and one separator. Answers false when the direction asked for is
// missing.
bool find_stem(const char* name, const char* direction, std::size_t* stem_length) {
    std::size_t end = std::strlen(name);
    if (end > 0 && name[end - 1] == '.') {
        --end;
    }
    const char wanted = direction[0];
    if (ends_with_direction(name, end, wanted)) {
        end -= 2;
    } else if (wanted != '\0') {
        return false;
    }
    if (end > 0 && is_separator(name[end - 1])) {
        --end;
    }
    *stem_length = end;
    return true;
}

// A type word must end the stem and stand as a word of its own: "RD" ends
// "THE BOULEVARD" but is not the type of that street.
bool stem_ends_with_word(const char* name, std::size_t stem_length, const char* word) {
    const std::size_t length = std::strlen(word);
    if (length > stem_length) {
        return false;
    }
    const std::size_t start = stem_length - length;
    if (start > 0 && ascii_is_alnum(static_cast<unsigned char>(name[start - 1]))) {
        return false;
    }
    return ascii_strnicmp(name + start, word, length) == 0;
}

bool type_test(const char* name, std::size_t stem_length, int type_index) {
    const char* const* group = street_types[type_index];
    assert(group[STREET_TYPE_CANONICAL] != nullptr && "type index past the last group");
    for (int slot = 0; slot < STREET_TYPE_SLOTS && group[slot][0] != '\0'; ++slot) {
        if (stem_ends_with_word(name, stem_length, group[slot])) {
            return true;
        }
    }
    return false;
}

}  // namespace

int compare(const char* name, const char* text, int type_index, const char* direction) {
    if (!name_test(name, text)) {
        return NO_MATCH;
    }
    std::size_t stem_length = 0;
    if (!find_stem(name, direction, &stem_length)) {
        return NO_MATCH;
    }
    if (type_index < 0) {
        return MATCH;
    }
    return type_test(name, stem_length, type_index) ? MATCH : NO_MATCH;
}

}  // namespace ruvalis
