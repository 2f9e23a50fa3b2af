// Case-insensitive comparison of ASCII text, independent of the C locale.
//
// Only A-Z and a-z fold into each other; every other byte, including bytes
// above 0x7F, compares as it is.
#pragma once

#include <cstddef>

namespace ruvalis {

constexpr unsigned char ascii_lower(unsigned char c) {
    return static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
}

constexpr unsigned char ascii_upper(unsigned char c) {
    return static_cast<unsigned char>(c - (static_cast<unsigned char>(c - 'a') < 26 ? 32 : 0));
}

constexpr bool ascii_is_alnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Compares at most n characters of a and b, stopping early at a NUL, with
// ASCII letters folded. Answers <0, 0 or >0 like strncmp.
inline int ascii_strnicmp(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = ascii_lower(static_cast<unsigned char>(a[i]));
        const unsigned char cb = ascii_lower(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (ca == '\0') {
            break;
        }
    }
    return 0;
}

// True when text starts with prefix, ignoring ASCII case: the same answer as
// ascii_strnicmp(text, prefix, strlen(prefix)) == 0, without measuring prefix,
// so a long prefix costs no more than the length of text.
inline bool ascii_starts_with_nocase(const char* text, const char* prefix) {
    for (;; ++text, ++prefix) {
        const auto p = static_cast<unsigned char>(*prefix);
        if (p == '\0') {
            return true;
        }
        if (ascii_lower(static_cast<unsigned char>(*text)) != ascii_lower(p)) {
            return false;  // also when text ends first
        }
    }
}

}  // namespace ruvalis
