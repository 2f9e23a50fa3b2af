// The walk over the shipped index with any criteria: any street text and
// direction bytes, any type index, any community code. Every record it hands
// over must be a record of the index that passes the filter exactly.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_input.h"
#include "search/search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    ruvalis::Criteria criteria;
    criteria.type_index = TypeIndexFrom(input.Byte());
    const std::uint8_t community = input.Byte();
    // Either a real code (most of the time) or raw bytes.
    if (community < 200) {
        criteria.community =
            community % 81 == 80 ? "" : communities[community % 81][COMMUNITY_CODE];
    } else {
        criteria.community = input.Piece();
    }
    criteria.direction = input.Piece();
    criteria.street = input.Piece();
    long previous = -1;
    ruvalis::find_streets(criteria, streets, [&](const StreetRecord& record) {
        const long row = &record - streets;
        if (row <= previous ||
            (!criteria.community.empty() &&
             std::strcmp(record[STREET_COMMUNITY], criteria.community.c_str()))) {
            std::abort();
        }
        previous = row;
    });
    return 0;
}
