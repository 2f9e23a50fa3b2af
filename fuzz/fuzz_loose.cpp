// The loose search on any one record and any criteria: it must not crash or
// read outside its texts (each a heap block of its exact size), it must put
// the record in the exact group just when the exact rule matches it, and
// whatever the exact rule matches with no type and direction, the loose
// search finds too.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "search/loose.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    ruvalis::Criteria criteria;
    criteria.type_index = TypeIndexFrom(input.Byte());
    const bool with_community = input.Byte() % 2 == 1;
    criteria.direction = input.Piece();
    criteria.street = input.Piece();
    const auto name = ExactCopy(input.Piece());
    const auto code = ExactCopy(input.Piece());
    if (with_community) {
        criteria.community = code.get();
    }
    const char* const record[STREET_FIELDS] = {name.get(), code.get(), "1", nullptr};

    ruvalis::LooseSearch search(criteria);
    const ruvalis::LooseGroup group = search.group_of(record);
    const auto street = ruvalis::fold_to_ascii(criteria.street);
    const auto direction = ruvalis::fold_to_ascii(criteria.direction);
    if (!street || !direction) {
        return 0;
    }
    const bool exact =
        ruvalis::compare(name.get(), street->c_str(), criteria.type_index, direction->c_str()) == 0;
    if (exact != (group == ruvalis::LooseGroup::EXACT)) {
        std::abort();
    }
    ruvalis::Criteria any = criteria;
    any.type_index = -1;
    any.direction.clear();
    ruvalis::LooseSearch any_search(any);
    if (ruvalis::compare(name.get(), street->c_str(), -1, "") == 0 &&
        any_search.group_of(record) == ruvalis::LooseGroup::NONE) {
        std::abort();
    }
    return 0;
}
