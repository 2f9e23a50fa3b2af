/*
 * Implements both comparisons byte by byte, folding each side through ascii_lower, so the answers
 * never depend on the C locale.
 */
#include "ascii.h"

namespace ruvalis {

int ascii_strnicmp(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = ascii_lower(static_cast<unsigned char>(a[i]));
        const unsigned char cb = ascii_lower(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        // Reached only after both bytes compared equal, so a NUL here ends both strings together
        // and no byte past it is read.
        if (ca == '\0') {
            break;
        }
    }
    return 0;
}

bool ascii_starts_with_nocase(const char* text, const char* prefix) {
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
