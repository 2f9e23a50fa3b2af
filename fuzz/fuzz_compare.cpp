// compare on any name, text and direction, and any type index a caller can
// pass, in or out of the table. What must hold whatever the input:
// - the answer is 0 or 1;
// - a match with a type or a direction is also a match with any type and
//   any direction;
// - a match means the text starts the name, case ignored, or starts it
//   after a leading "THE ";
// - nothing is read outside the texts: each is a heap block of its exact
//   size, so AddressSanitizer sees a read one byte past its end.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/ascii.h"
#include "fuzz/fuzz_input.h"
#include "search/compare.h"

namespace {

bool StartsOrFollowsThe(const char* name, const char* text) {
    return ruvalis::ascii_starts_with_nocase(name, text) ||
           (ruvalis::ascii_strnicmp(name, "THE ", 4) == 0 &&
            ruvalis::ascii_starts_with_nocase(name + 4, text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int type_index = TypeIndexFrom(input.Byte());
    const auto direction = ExactCopy(input.Piece());
    const auto text = ExactCopy(input.Piece());
    const auto name = ExactCopy(input.Piece());
    const int result = ruvalis::compare(name.get(), text.get(), type_index, direction.get());
    if (result != 0 && result != 1) {
        std::abort();
    }
    if (result == 0 && (ruvalis::compare(name.get(), text.get(), -1, "") != 0 ||
                        !StartsOrFollowsThe(name.get(), text.get()))) {
        std::abort();
    }
    return 0;
}
