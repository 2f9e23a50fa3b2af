// The order in which the atlas's index stands its street names: case is
// ignored; space, hyphen, comma, period and apostrophe come in that order,
// then digits, then letters; a name that begins a longer one comes first.
// The program never sorts; this checks the shipped sample and orders the
// made-up benchmark index.
#pragma once

#include <algorithm>
#include <string_view>

#include "data/ascii.h"

inline int atlas_rank(char c) {
    static constexpr std::string_view punctuation = " -,.'";
    const auto at = punctuation.find(c);
    return at != std::string_view::npos ? static_cast<int>(at)
                                        : 10 + ruvalis::ascii_lower(static_cast<unsigned char>(c));
}

inline bool atlas_name_before(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return atlas_rank(x) < atlas_rank(y);
    });
}
