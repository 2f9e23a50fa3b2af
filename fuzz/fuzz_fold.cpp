// Folding any bytes: the result, when there is one, is 7-bit ASCII without
// NUL, and text that is already plain ASCII comes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "search/fold.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto folded = ruvalis::fold_to_ascii(text);
    bool plain = true;
    for (const char c : text) {
        plain = plain && c > 0 && static_cast<unsigned char>(c) < 0x80;
    }
    if (plain && (!folded || *folded != text)) {
        std::abort();
    }
    if (folded) {
        for (const char c : *folded) {
            if (c == 0 || static_cast<unsigned char>(c) >= 0x80) {
                std::abort();
            }
        }
    }
    return 0;
}
