// Case-insensitive comparison of ASCII text, independent of the C locale.
//
// Only A-Z and a-z fold into each other; every other byte, including bytes
// above 0x7F, compares as it is.
#pragma once

#include <cstddef>

namespace ruvalis {

constexpr unsigned char ascii_lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

constexpr bool ascii_is_alnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Compares at most n characters of a and b, stopping early at a NUL, with
// ASCII letters folded. Answers <0, 0 or >0 like strncmp.
int ascii_strnicmp(const char* a, const char* b, std::size_t n);

// True when text starts with prefix, ignoring ASCII case: the same answer as
// ascii_strnicmp(text, prefix, strlen(prefix)) == 0, without measuring prefix,
// so a long prefix costs no more than the length of text.
bool ascii_starts_with_nocase(const char* text, const char* prefix);

}  // namespace ruvalis
