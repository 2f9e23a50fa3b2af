// The matching rule written plainly, step by step, as a reference for the
// tuned compare: the two must agree on every input.
#pragma once

#include <cstring>

#include "gazetteer.h"

namespace reference {

inline char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool starts_with_nocase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (lower(*text) != lower(*prefix)) {
            return false;
        }
    }
    return true;
}

inline bool separator(char c) {
    return c == '.' || c == ' ';
}

inline bool alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline int compare(const char* name, const char* text, int type_index, const char* direction) {
    // 1. Name test, with the leading "THE " that may be left out.
    const bool the = std::strlen(name) >= 4 && lower(name[0]) == 't' && lower(name[1]) == 'h' &&
                     lower(name[2]) == 'e' && name[3] == ' ';
    if (!starts_with_nocase(name, text) && !(the && starts_with_nocase(name + 4, text))) {
        return 1;
    }
    // 2. The stem: 1-based positions, position 0 and before hold nothing.
    long end = static_cast<long>(std::strlen(name));
    auto at = [name](long position) { return position >= 1 ? name[position - 1] : '\0'; };
    if (at(end) == '.') {
        --end;
    }
    if (direction[0] != '\0') {
        if (at(end) != direction[0] || !separator(at(end - 1))) {
            return 1;
        }
        end -= 2;
    } else if ((at(end) == 'N' || at(end) == 'S' || at(end) == 'E' || at(end) == 'O') &&
               separator(at(end - 1))) {
        end -= 2;
    }
    if (separator(at(end))) {
        --end;
    }
    // 3. The type test: a word of the group ends the stem as a word of its own.
    if (type_index < 0) {
        return 0;
    }
    for (int slot = 0; slot < STREET_TYPE_SLOTS; ++slot) {
        const char* word = street_types[type_index][slot];
        if (word[0] == '\0') {
            break;
        }
        const long length = static_cast<long>(std::strlen(word));
        if (length > end) {
            continue;
        }
        bool same = true;
        for (long i = 0; i < length; ++i) {
            same = same && lower(name[end - length + i]) == lower(word[i]);
        }
        if (same && !alnum(at(end - length))) {
            return 0;
        }
    }
    return 1;
}

}  // namespace reference
