// Reading one line of the street index data file, and what may be wrong with it.
//
// A line holds four fields separated by single tabs: street name, community
// code, page and grid reference. Only the grid reference may be empty. Empty
// lines and lines starting with '#' carry no record. The text is 7-bit ASCII.
//
// A line is read whole: every fault it has is reported, not only the first,
// so that one look at an export shows everything that is wrong with it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace indexgen {

// What can be wrong in an index file. The build refuses a file with any
// fault up to NO_RECORDS (an error); the rest it keeps as the atlas stores
// them (a warning).
enum class Fault {
    BYTE_ORDER_MARK,
    CARRIAGE_RETURN,
    ACCENTED_LETTER,
    NOT_ASCII,
    CONTROL_CHARACTER,
    SEPARATOR,
    FIELD_COUNT,
    EMPTY_FIELD,
    COMMUNITY_NAME,
    UNKNOWN_CODE,
    NO_RECORDS,
    DUPLICATE,
    ORDER_BREAK,
    NO_GRID,
};
inline constexpr int FAULT_KINDS = static_cast<int>(Fault::NO_GRID) + 1;

inline bool is_error(Fault fault) {
    return fault <= Fault::NO_RECORDS;
}

struct Problem {
    Fault fault;
    long line;           // 1 for the first line; 0 for the file as a whole
    std::size_t column;  // in bytes, 1 for the first
    // The message in English, marked for translation, with a %s for each
    // of the details in turn.
    const char* message;
    std::vector<std::string> details;
};

// Translates a message; nullptr keeps every message as written.
using Translate = const char* (*)(const char*);

// The problem's message, translated, with its details in place.
std::string describe(const Problem& problem, Translate translate = nullptr);

// "FILE:LINE:COLUMN: error: message", or "FILE: error: message" for the
// file as a whole; "warning" for a warning.
std::string format_problem(const std::string& file, const Problem& problem,
                           Translate translate = nullptr);

// A short name of the kind of fault, for a summary.
const char* fault_name(Fault fault);

struct IndexLine {
    // SKIP: no record (empty, or a comment); BAD: meant as a record but not
    // four fields.
    enum Kind { SKIP, RECORD, BAD };
    Kind kind = SKIP;
    // For RECORD: views into the line, in table order.
    std::array<std::string_view, 4> fields{};
};

// Reads one line given without its line feed; appends what is wrong with it
// to problems. A line with four fields is a RECORD even when one of them
// holds a bad byte, so that what follows can still be checked; only a line
// without a fault is fit to compile.
IndexLine read_index_line(std::string_view line, long number, std::vector<Problem>& problems);

// True when the text is printable 7-bit ASCII, as the index wants it.
bool all_printable(std::string_view text);

// Writes the text as the body of a C++ string literal (without the quotes).
std::string escape_for_cpp(std::string_view text);

}  // namespace indexgen
