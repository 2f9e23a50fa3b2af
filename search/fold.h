// Folding what the user typed into the index's own alphabet.
//
// The index writes French names in plain ASCII, without accents. A user may
// type or paste "Côte-Vertu", "Émile" or "l’Île" all the same, so letters with
// accents become their plain letters (É to E, ç to c, Œ to OE), typographic
// apostrophes, dashes and spaces become ', - and a space, and combining accents
// are dropped. The result never depends on the locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ruvalis {

// What next_code_point answers for bytes that are not UTF-8.
inline constexpr char32_t NOT_UTF8 = 0xFFFFFFFF;

// Decodes the UTF-8 code point that starts at text[*at] and moves *at past
// it; NOT_UTF8, with *at where it was, when the bytes there are not UTF-8
// (overlong forms and surrogates included).
char32_t next_code_point(std::string_view text, std::size_t* at);

// Folds UTF-8 text to ASCII. Answers nothing when the text holds a character
// that has no ASCII form, a NUL, or bytes that are not UTF-8, or when nothing
// but combining accents makes it up: such a text can match no street of the
// index.
std::optional<std::string> fold_to_ascii(std::string_view utf8);

}  // namespace ruvalis
