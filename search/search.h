// One search over the street index: the community filter, then the matching
// rule, for every record from the first to the terminator.
#pragma once

#include <optional>
#include <string>

#include "compare.h"
#include "fold.h"
#include "gazetteer.h"
#include "tables.h"

namespace ruvalis {

// What the user asked for, as the window's controls or the command line give it.
struct Criteria {
    std::string street;     // as typed, UTF-8; empty means any street
    int type_index = -1;    // a row of street_types; negative means any type
    std::string direction;  // UTF-8; empty means any direction
    std::string community;  // a code of communities; empty means any community
};

using StreetTable = const char* const (*)[STREET_FIELDS];

// Calls on_match(record) for each record of the table that the criteria admit,
// in table order. A record passes the community filter when its code equals
// the chosen code exactly: "M" admits Montreal, not Mascouche ("MA") nor
// McMasterville ("McM"). Text that has no ASCII form admits nothing, nor does
// a code that no record can have.
template <typename OnMatch>
void find_streets(const Criteria& criteria, OnMatch&& on_match, StreetTable table = streets) {
    const std::optional<std::string> street = fold_to_ascii(criteria.street);
    const std::optional<std::string> direction = fold_to_ascii(criteria.direction);
    // No code holds a NUL; read as C text, such a code would pass for another.
    const bool code_usable = criteria.community.find('\0') == std::string::npos;
    if (!street || !direction || !code_usable) {
        return;
    }
    // The type group is looked up once for the whole walk, not once a record.
    const compare_detail::TypeGroup* const group = compare_detail::type_group(criteria.type_index);
    const char* const code = criteria.community.c_str();
    const bool any_community = code[0] == '\0';
    for (StreetTable record = table; (*record)[STREET_NAME] != nullptr; ++record) {
        if (!any_community && !same_code((*record)[STREET_COMMUNITY], code)) {
            continue;
        }
        if (compare_detail::compare_in_group((*record)[STREET_NAME], street->c_str(), group,
                                             direction->c_str()) == 0) {
            on_match(*record);
        }
    }
}

}  // namespace ruvalis
