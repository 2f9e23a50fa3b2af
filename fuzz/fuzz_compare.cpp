// compare on any name, text and direction, and any type index a caller can
// pass: it must answer 0 or 1, read nothing outside its texts, and agree
// with the plain reference rule.
#include <cstdint>
#include <cstdlib>

#include "compare.h"
#include "fuzz_input.h"
#include "reference_compare.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int type_index = TypeIndexFrom(input.Byte());
    const std::string direction = input.Piece();
    const std::string text = input.Piece();
    const std::string name = input.Piece();
    const int result = ruvalis::compare(name.c_str(), text.c_str(), type_index, direction.c_str());
    if (result != reference::compare(name.c_str(), text.c_str(), type_index, direction.c_str())) {
        std::abort();
    }
    return 0;
}
