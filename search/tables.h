// Lookups in the community and street-type tables.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ruvalis {

// The direction letters the index writes at the end of names, in the order
// the direction list offers them: north, south, east and west (ouest).
inline constexpr char direction_letters[] = "NSEO";

// True when c is one of the direction letters, with its case.
inline bool is_direction_letter(char c) {
    return c != '\0' && std::strchr(direction_letters, c) != nullptr;
}

// True when two community codes are the same, case counting.
inline bool same_code(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// The full name of the first community whose code equals code exactly, case
// counting; nullptr when no community has that code.
const char* community_name_for_code(std::string_view code);

// What the results show for a record's community: the full name of its
// community, or the code itself when no community has that code.
const char* community_display_name(const char* code);

// True when some community has exactly this code, case counting.
bool is_community_code(std::string_view code);

// The row of communities whose full name or code equals text, ignoring ASCII
// case; -1 when there is none.
int find_community(std::string_view text);

// The row of street_types whose canonical word equals text, ignoring ASCII
// case; -1 when there is none.
int find_street_type(std::string_view text);

// The row of street_types whose canonical word is text, or else the first
// that has text among its other words (its abbreviations, and BOUL for
// BOULEVARD), ignoring ASCII case: "LN" gives LANE; -1 when there is none.
int find_street_type_by_word(std::string_view text);

// The words of a row of street_types, upper case: its canonical word and
// abbreviations, and BOUL for BOULEVARD, the French abbreviation the index
// writes, which the type list's exact rule leaves out.
std::vector<std::string> street_type_words(int type_index);

// The number of groups in street_types, before its terminator.
int street_type_count();

}  // namespace ruvalis
