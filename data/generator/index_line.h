// Reading one line of the street index data file.
//
// A line holds four fields separated by single tabs: street name, community
// code, page and grid reference. Only the grid reference may be empty. Empty
// lines and lines starting with '#' carry no record.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace indexgen {

struct IndexLine {
    enum Kind { SKIP, RECORD, BAD };
    Kind kind = SKIP;
    // For RECORD: views into the parsed line, in table order.
    std::array<std::string_view, 4> fields{};
    // For BAD: why the line was refused, for a "FILE:LINE: reason" message.
    std::string reason;
};

// Parses one line given without its line feed.
IndexLine parse_index_line(std::string_view line);

// Writes the text as the body of a C++ string literal (without the quotes).
std::string escape_for_cpp(std::string_view text);

}  // namespace indexgen
