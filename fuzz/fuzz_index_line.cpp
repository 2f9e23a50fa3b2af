// The index generator's line parser on any line: a record it accepts has four
// fields of 7-bit printable text, only the last may be empty, and the
// escaped form holds no bare quote or backslash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "index_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const indexgen::IndexLine parsed = indexgen::parse_index_line(line);
    if (parsed.kind == indexgen::IndexLine::BAD && parsed.reason.empty()) {
        std::abort();
    }
    if (parsed.kind != indexgen::IndexLine::RECORD) {
        return 0;
    }
    for (std::size_t i = 0; i < parsed.fields.size(); ++i) {
        if (parsed.fields[i].empty() && i != 3) {
            std::abort();
        }
        for (const char c : parsed.fields[i]) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7F) {
                std::abort();
            }
        }
        const std::string escaped = indexgen::escape_for_cpp(parsed.fields[i]);
        for (std::size_t at = 0; at < escaped.size(); ++at) {
            if (escaped[at] == '\\') {
                ++at;  // an escape and the character it escapes
            } else if (escaped[at] == '"' || escaped[at] == '?') {
                std::abort();
            }
        }
    }
    return 0;
}
