// One search over a street index: the community filter, then the matching
// rule, for every record from the first to the terminator.
#pragma once

#include <optional>
#include <string>

#include "data/gazetteer.h"
#include "search/compare.h"
#include "search/fold.h"
#include "search/tables.h"

namespace ruvalis {

// What the user asked for, as the window's controls or the command line give it.
struct Criteria {
    std::string street;     // as typed, UTF-8; empty means any street
    int type_index = -1;    // a row of street_types; negative means any type
    std::string direction;  // UTF-8; empty means any direction
    std::string community;  // a code of communities; empty means any community
};

// A street index: records of STREET_FIELDS texts, ended by a record whose
// street name is null. The program's own is `streets`; tests pass their own.
using StreetTable = const char* const (*)[STREET_FIELDS];

// Calls on_match(record) for each record of the table that the criteria admit,
// in table order. A record passes the community filter when its code equals
// the chosen code exactly: "M" admits Montreal, not Mascouche ("MA") nor
// McMasterville ("McM"). Text that has no ASCII form admits nothing, nor does
// a code that no record can have.
template <typename OnMatch>
void find_streets(const Criteria& criteria, StreetTable table, OnMatch&& on_match) {
    const std::optional<std::string> street = fold_to_ascii(criteria.street);
    const std::optional<std::string> direction = fold_to_ascii(criteria.direction);
    // No code holds a NUL; read as C text, such a code would pass for another.
    const bool code_usable = criteria.community.find('\0') == std::string::npos;
    if (!street || !direction || !code_usable) {
        return;
    }
    const char* const code = criteria.community.c_str();
    for (StreetTable record = table; (*record)[STREET_NAME] != nullptr; ++record) {
        if (code[0] != '\0' && !same_code((*record)[STREET_COMMUNITY], code)) {
            continue;
        }
        if (compare((*record)[STREET_NAME], street->c_str(), criteria.type_index,
                    direction->c_str()) == 0) {
            on_match(*record);
        }
    }
}

}  // namespace ruvalis
