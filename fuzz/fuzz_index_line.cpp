// The index generator's line reader on any line: a record it reads without
// an error has four fields of 7-bit printable text, only the last may be
// empty, and the escaped form holds no bare quote or backslash; every
// problem it reports is on that line, within it, with a message.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/index/index_line.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RequireEscaped(const std::string& escaped) {
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        if (escaped[at] == '\\') {
            ++at;  // an escape and the character it escapes
        } else {
            Require(escaped[at] != '"' && escaped[at] != '?');
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    std::vector<indexgen::Problem> problems;
    const indexgen::IndexLine read = indexgen::read_index_line(line, 1, problems);
    bool error = false;
    for (const indexgen::Problem& problem : problems) {
        Require(problem.line == 1 && problem.column >= 1 && problem.column <= line.size() + 1);
        Require(!indexgen::describe(problem).empty());
        error = error || indexgen::is_error(problem.fault);
    }
    if (read.kind != indexgen::IndexLine::RECORD || error) {
        return 0;
    }
    for (std::size_t i = 0; i < read.fields.size(); ++i) {
        Require(i == 3 || !read.fields[i].empty());
        for (const char c : read.fields[i]) {
            const auto byte = static_cast<unsigned char>(c);
            Require(byte >= 0x20 && byte < 0x7F);
        }
        RequireEscaped(indexgen::escape_for_cpp(read.fields[i]));
    }
    return 0;
}
