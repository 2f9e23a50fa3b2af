// Lookups in the community and street-type tables.
#pragma once

#include <cstring>
#include <string_view>

namespace ruvalis {

// True when two community codes are the same, case counting. The first bytes
// go first: most codes differ there, and the call to strcmp is saved.
inline bool same_code(const char* a, const char* b) {
    return a[0] == b[0] && std::strcmp(a, b) == 0;
}

// The full name of the first community whose code equals code exactly, case
// counting; nullptr when no community has that code.
const char* community_name_for_code(const char* code);

// The row of communities whose full name or code equals text, ignoring ASCII
// case; -1 when there is none.
int find_community(std::string_view text);

// The row of street_types whose canonical word equals text, ignoring ASCII
// case; -1 when there is none.
int find_street_type(std::string_view text);

}  // namespace ruvalis
