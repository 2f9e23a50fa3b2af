#include "search/compare.h"

#include <cstddef>
#include <cstring>

#include "data/ascii.h"
#include "data/gazetteer.h"
#include "search/tables.h"

namespace ruvalis {
namespace {

enum { MATCH = 0, NO_MATCH = 1 };

bool is_separator(char c) {
    return c == '.' || c == ' ';
}

// The name's character at a position counted from 1. A position before the
// first character holds none: it is neither a separator nor a letter.
char at(const char* name, std::ptrdiff_t position) {
    return position >= 1 ? name[position - 1] : '\0';
}

bool name_test(const char* name, const char* text) {
    return ascii_starts_with_nocase(name, text) ||
           (ascii_strnicmp(name, "THE ", 4) == 0 && ascii_starts_with_nocase(name + 4, text));
}

// The length of the stem: the name without its final ".", its direction
// suffix and one separator. -1 when the direction asked for is not there.
std::ptrdiff_t stem_length(const char* name, const char* direction) {
    const char wanted = direction[0];
    auto end = static_cast<std::ptrdiff_t>(std::strlen(name));
    if (at(name, end) == '.') {
        --end;
    }
    const char letter = at(name, end);
    const bool suffix = is_separator(at(name, end - 1)) &&
                        (wanted != '\0' ? letter == wanted : is_direction_letter(letter));
    if (wanted != '\0' && !suffix) {
        return -1;
    }
    if (suffix) {
        end -= 2;
    }
    if (is_separator(at(name, end))) {
        --end;
    }
    return end;
}

// A word of the group ends the stem, case ignored, with no letter or digit
// before it. The words are the canonical one, then the abbreviations up to
// the first empty slot.
bool type_test(const char* name, std::ptrdiff_t stem, int type_index) {
    for (const char* word : street_types[type_index]) {
        if (word[0] == '\0') {
            break;
        }
        const auto length = static_cast<std::ptrdiff_t>(std::strlen(word));
        const std::ptrdiff_t start = stem - length;
        if (start >= 0 &&
            ascii_strnicmp(name + start, word, static_cast<std::size_t>(length)) == 0 &&
            !ascii_is_alnum(static_cast<unsigned char>(at(name, start)))) {
            return true;
        }
    }
    return false;
}

}  // namespace

int compare(const char* name, const char* text, int type_index, const char* direction) {
    if (type_index >= street_type_count() || !name_test(name, text)) {
        return NO_MATCH;
    }
    const std::ptrdiff_t stem = stem_length(name, direction);
    if (stem < 0) {
        return NO_MATCH;
    }
    if (type_index < 0) {
        return MATCH;
    }
    return type_test(name, stem, type_index) ? MATCH : NO_MATCH;
}

}  // namespace ruvalis
