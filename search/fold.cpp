#include "search/fold.h"

#include <cstdint>

namespace ruvalis {
namespace {

// The plain form of U+00C0 to U+017F, one entry per code point; "" where the
// character has none (the multiplication and division signs).
// clang-format off
const char* const latin_plain[] = {
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // U+00D0
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "ss",
    // U+00E0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00F0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    // U+0110
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    // U+0120
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    // U+0130
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    // U+0140
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    // U+0150
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    // U+0160
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    // U+0170
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};
// clang-format on

static_assert(sizeof latin_plain / sizeof latin_plain[0] == 0x180 - 0xC0);

// Answers the ASCII form of a code point above 0x7F, or nullptr when it has none.
const char* plain_form(char32_t c) {
    if (c >= 0xC0 && c < 0x180) {
        const char* plain = latin_plain[c - 0xC0];
        return plain[0] != '\0' ? plain : nullptr;
    }
    if (c >= 0x2000 && c <= 0x200A) {
        return " ";  // the typographic spaces, the thin space of French typing among them
    }
    switch (c) {
        case 0x00A0:  // no-break space
        case 0x202F:  // narrow no-break space, as French typing puts before ":"
            return " ";
        case 0x2018:  // left single quotation mark
        case 0x2019:  // right single quotation mark, the usual typographic apostrophe
        case 0x201B:
        case 0x2032:  // prime
        case 0x02BC:  // modifier letter apostrophe
        case 0x00B4:  // acute accent typed alone
            return "'";
        case 0x2010:
        case 0x2011:  // non-breaking hyphen
        case 0x2012:
        case 0x2013:  // en dash
        case 0x2014:  // em dash
        case 0x2015:
        case 0x2212:  // minus sign
            return "-";
        default:
            break;
    }
    if (c >= 0x0300 && c <= 0x036F) {
        return "";  // a combining accent, as in text that arrives decomposed
    }
    return nullptr;
}

}  // namespace

char32_t next_code_point(std::string_view text, std::size_t* at) {
    const auto lead = static_cast<unsigned char>(text[*at]);
    std::size_t length = lead < 0x80   ? 1
                         : lead < 0xC2 ? 0
                         : lead < 0xE0 ? 2
                         : lead < 0xF0 ? 3
                         : lead < 0xF5 ? 4
                                       : 0;
    if (length == 0 || *at + length > text.size()) {
        return NOT_UTF8;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[*at + i]);
        if ((next & 0xC0) != 0x80) {
            return NOT_UTF8;
        }
        c = (c << 6) | (next & 0x3F);
    }
    static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return NOT_UTF8;  // overlong forms and surrogates are not UTF-8
    }
    *at += length;
    return c;
}

std::optional<std::string> fold_to_ascii(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = next_code_point(utf8, &at);
        if (c >= 0x01 && c <= 0x7F) {
            folded += static_cast<char>(c);
            continue;
        }
        // NUL would cut the text short where the matching reads it.
        const char* plain = (c == 0 || c == NOT_UTF8) ? nullptr : plain_form(c);
        if (plain == nullptr) {
            return std::nullopt;
        }
        folded += plain;
    }
    // Accents typed alone, with no letter to sit on, are no text the index
    // can hold: they must not pass for the empty text, which admits every name.
    if (folded.empty() && !utf8.empty()) {
        return std::nullopt;
    }
    return folded;
}

}  // namespace ruvalis
