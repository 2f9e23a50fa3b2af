#include "tools/index/index_line.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "data/ascii.h"
#include "data/gazetteer.h"
#include "search/fold.h"
#include "search/tables.h"

// Marks a message to translate where it is written; the checker translates
// it where it is shown, and the build shows it as written.
#define N_(message) message

namespace indexgen {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Stands both for bytes that are no UTF-8 sequence and for bytes Windows-1252 leaves undefined, so
// report_bad_byte tests both results against it.
constexpr char32_t NO_CHARACTER = ruvalis::NOT_UTF8;

// Space up to tilde; tab and DEL are not printable here.
bool printable(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

// Upper-case hex padded with zeros to digits: hex(0xE9, 2) is "E9" and hex(0xE9, 4) is "00E9".
std::string hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// Each byte as two hex digits, separated by single spaces, such as "C3 A9" for two bytes.
std::string hex_bytes(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        text += (text.empty() ? "" : " ") + hex(static_cast<unsigned char>(byte), 2);
    }
    return text;
}

void report(std::vector<Problem>& problems, Fault fault, long line, std::size_t column,
            const char* message, std::vector<std::string> details = {}) {
    problems.push_back({fault, line, column, message, std::move(details)});
}

// The character a byte above 0x7F stands for in Windows-1252; NO_CHARACTER
// for the five bytes it leaves undefined.
char32_t windows_1252(unsigned char byte) {
    // Only bytes 0x80 to 0x9F are looked up, at byte - 0x80; bytes from 0xA0 up stand for the code
    // point of the same number.
    static constexpr char32_t from_0x80[32] = {
        0x20AC,       NO_CHARACTER, 0x201A, 0x0192, 0x201E, 0x2026,       0x2020, 0x2021,
        0x02C6,       0x2030,       0x0160, 0x2039, 0x0152, NO_CHARACTER, 0x017D, NO_CHARACTER,
        NO_CHARACTER, 0x2018,       0x2019, 0x201C, 0x201D, 0x2022,       0x2013, 0x2014,
        0x02DC,       0x2122,       0x0161, 0x203A, 0x0153, NO_CHARACTER, 0x017E, 0x0178};
    return byte < 0xA0 ? from_0x80[byte - 0x80] : byte;
}

// There is no one-byte form: the shortest output is two bytes, so only code points from 0x80 up
// come out right. For 0xE9 the lead is 0xC0 | 3 = C3 and the last byte 0x80 | 0x29 = A9.
std::string encode_utf8(char32_t code) {
    std::string text;
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
    } else {
        if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
        } else {
            // Four bytes: the lead holds bits 18 and up, this byte bits 12 to 17; bits 6 to 11 and
            // 0 to 5 follow in the shared steps below.
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        }
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
    return text;
}

// True only for non-empty text of ASCII letters, digits excluded.
bool all_letters(const std::string& text) {
    for (const char c : text) {
        if (!ruvalis::ascii_is_alnum(static_cast<unsigned char>(c)) || (c >= '0' && c <= '9')) {
            return false;
        }
    }
    return !text.empty();
}

// Names a character above 0x7F as the index would want it written: the
// plain letter in the accented one's case, as in "1ere AV." or "ERABLES".
void report_character(std::vector<Problem>& problems, long line, std::size_t column, char32_t code,
                      std::string_view bytes, bool utf8) {
    // Encoded to UTF-8 both to fold it and to show it in the message, whether it came as UTF-8 or
    // Windows-1252.
    const std::string character = encode_utf8(code);
    const std::optional<std::string> plain = ruvalis::fold_to_ascii(character);
    const std::string found = hex_bytes(bytes);
    // A fold to letters is an accented letter; a fold to other text is suggested by number; no
    // fold, or an empty one, leaves no suggestion.
    if (plain && all_letters(*plain)) {
        report(problems, Fault::ACCENTED_LETTER, line, column,
               utf8 ? N_("accented letter %s in UTF-8 (bytes %s); the index writes it without "
                         "its accent: %s")
                    : N_("accented letter %s in Windows-1252 (byte %s); the index writes it "
                         "without its accent: %s"),
               {character, found, *plain});
    } else if (plain && !plain->empty()) {
        // By its number: a no-break space would not show.
        report(problems, Fault::NOT_ASCII, line, column,
               utf8 ? N_("U+%s in UTF-8 (bytes %s) is not 7-bit ASCII; the index writes \"%s\"")
                    : N_("U+%s in Windows-1252 (byte %s) is not 7-bit ASCII; the index writes "
                         "\"%s\""),
               {hex(code, 4), found, *plain});
    } else {
        // Reached when fold_to_ascii gives nothing or an empty string.
        report(problems, Fault::NOT_ASCII, line, column,
               utf8 ? N_("U+%s in UTF-8 (bytes %s) is not 7-bit ASCII; the index has no plain "
                         "form of it")
                    : N_("U+%s in Windows-1252 (byte %s) is not 7-bit ASCII; the index has no "
                         "plain form of it"),
               {hex(code, 4), found});
    }
}

// Reports the byte or character that starts at body[at]; answers its length.
std::size_t report_bad_byte(std::vector<Problem>& problems, long line, std::size_t column,
                            std::string_view body, std::size_t at) {
    // check_bytes passes printable bytes and tabs, so any byte below 0x80 that reaches here is a
    // control character.
    const auto byte = static_cast<unsigned char>(body[at]);
    if (byte < 0x80) {
        report(problems, Fault::CONTROL_CHARACTER, line, column,
               N_("control character 0x%s; the index wants printable text, with a tab only "
                  "between fields"),
               {hex(byte, 2)});
        return 1;
    }
    std::size_t next = at;
    // UTF-8 is tried first; next_code_point moves next past the sequence, so a character of
    // several bytes is reported once and its whole length is skipped.
    if (const char32_t code = ruvalis::next_code_point(body, &next); code != NO_CHARACTER) {
        report_character(problems, line, column, code, body.substr(at, next - at), true);
        return next - at;
    }
    // A byte that starts no UTF-8 sequence is taken alone as Windows-1252.
    if (const char32_t code = windows_1252(byte); code != NO_CHARACTER) {
        report_character(problems, line, column, code, body.substr(at, 1), false);
        return 1;
    }
    // Reported by its byte alone, and the scan goes on at the next byte.
    report(problems, Fault::NOT_ASCII, line, column,
           N_("byte %s is not 7-bit ASCII, nor a character of UTF-8 or Windows-1252; the index "
              "wants 7-bit ASCII text"),
           {hex(byte, 2)});
    return 1;
}

// Reports every byte of the body the index may not hold.
void check_bytes(std::string_view body, long line, std::size_t first_column,
                 std::vector<Problem>& problems) {
    // The column of each problem is first_column plus its byte offset, so columns count bytes, not
    // characters.
    for (std::size_t at = 0; at < body.size();) {
        const auto byte = static_cast<unsigned char>(body[at]);
        if (printable(byte) || byte == '\t') {
            ++at;
        } else {
            at += report_bad_byte(problems, line, first_column + at, body, at);
        }
    }
}

// The fields between the tabs: the first four, and how many there are.
std::size_t split_fields(std::string_view body, std::array<std::string_view, 4>& fields,
                         std::size_t* fourth_tab) {
    // For "Rue\tX\t12\tB4\textra" the first four fields are filled, fourth_tab becomes 11, the
    // offset of the tab before "extra", and the result is 5; fourth_tab stays untouched for four
    // fields or fewer.
    std::size_t count = 0;
    for (std::size_t start = 0;; ++count) {
        // On the last field tab is npos, and substr clamps npos - start to the rest of the body.
        const std::size_t tab = body.find('\t', start);
        if (count < fields.size()) {
            fields[count] = body.substr(start, tab - start);
        } else if (count == fields.size()) {
            *fourth_tab = start - 1;
        }
        if (tab == std::string_view::npos) {
            return count + 1;
        }
        start = tab + 1;
    }
}

// An export with commas or semicolons where the tabs belong: no tab, and at
// least the three separators that four fields need.
struct SeparatorSlip {
    // The character whose first place is reported as the column.
    char separator;
    const char* message;
};

// Any tab means the line is split by tabs and its count is judged as it stands.
std::optional<SeparatorSlip> separator_slip(std::string_view body) {
    if (body.find('\t') != std::string_view::npos) {
        return std::nullopt;
    }
    const auto count = [&](char c) { return std::count(body.begin(), body.end(), c); };
    // Semicolons are checked first, so a line with three of each is reported as a semicolon
    // export.
    if (count(';') >= 3) {
        return SeparatorSlip{
            ';', N_("fields are separated by semicolons; the index wants one tab between fields")};
    }
    // For "Rue A,X,12,B4" three commas give a SEPARATOR problem at the first comma, column 6 with
    // no byte-order mark.
    if (count(',') >= 3) {
        return SeparatorSlip{
            ',', N_("fields are separated by commas; the index wants one tab between fields")};
    }
    return std::nullopt;
}

bool check_field_count(std::string_view body, std::size_t count, std::size_t fourth_tab, long line,
                       std::size_t first_column, std::vector<Problem>& problems) {
    // Only exactly four fields make a record.
    if (count == 4) {
        return true;
    }
    if (const std::optional<SeparatorSlip> slip = separator_slip(body)) {
        // find cannot miss, for separator_slip counted at least three of that character.
        report(problems, Fault::SEPARATOR, line, first_column + body.find(slip->separator),
               slip->message);
    } else if (count == 1) {
        // The column just past the line's last byte, where a tab is wanted.
        report(problems, Fault::FIELD_COUNT, line, first_column + body.size(),
               N_("no tab in the line; the index wants 4 fields separated by single tabs: street "
                  "name, community code, page, grid reference"));
    } else {
        // Too many fields point at the fourth tab, where the extra field begins; two or three
        // point past the end of the line.
        report(problems, Fault::FIELD_COUNT, line,
               first_column + (count > 4 ? fourth_tab : body.size()),
               N_("found %s fields; the index wants 4, separated by single tabs: street name, "
                  "community code, page, grid reference"),
               {std::to_string(count)});
    }
    // The line is BAD and its fields are not checked.
    return false;
}

// Says which community a code that is not one names, where it names one.
void check_code(std::string_view code, long line, std::size_t column,
                std::vector<Problem>& problems) {
    // A valid code needs no more checks.
    if (ruvalis::is_community_code(code)) {
        return;
    }
    // Folding lets an accented spelling of a name still find its community; no fold gives row -1
    // and no community.
    const std::optional<std::string> folded = ruvalis::fold_to_ascii(code);
    const int row = folded ? ruvalis::find_community(*folded) : -1;
    const char* const* community = row >= 0 ? communities[row] : nullptr;
    // Comparing size + 1 bytes takes in the terminator, so only text of the code's own length,
    // ignoring case, matches the code; otherwise the field names the community.
    if (community != nullptr && ruvalis::ascii_strnicmp(folded->c_str(), community[COMMUNITY_CODE],
                                                        folded->size() + 1) != 0) {
        report(problems, Fault::COMMUNITY_NAME, line, column,
               N_("%s is the name of community %s: write its code"),
               {std::string(code), community[COMMUNITY_CODE]});
    } else if (!all_printable(code)) {
        // A name that matched is reported above even with such bytes; any other text with them
        // gets no second report here.
        return;  // its bytes are reported already
    } else if (community != nullptr) {
        // The field matched a code ignoring case only, so the message gives the code as the table
        // writes it.
        report(problems, Fault::UNKNOWN_CODE, line, column,
               N_("unknown community code \"%s\"; codes are matched exactly, case counting: "
                  "write %s"),
               {std::string(code), community[COMMUNITY_CODE]});
    } else {
        // Neither a code nor a known name.
        report(problems, Fault::UNKNOWN_CODE, line, column,
               N_("unknown community code \"%s\"; the index wants one of the codes that "
                  "ruvalis-lookup --help lists"),
               {std::string(code)});
    }
}

void check_fields(const std::array<std::string_view, 4>& fields, long line,
                  std::size_t first_column, std::vector<Problem>& problems) {
    // Indexed by field position, for the fields before STREET_GRID, which is the only one that may
    // be empty.
    static const char* const empty_messages[] = {
        N_("empty street name; the index wants the name there (only the grid reference may be "
           "empty)"),
        N_("empty community code; the index wants a code there (only the grid reference may be "
           "empty)"),
        N_("empty page; the index wants the page there (only the grid reference may be empty)"),
    };
    // With first_column 1 and fields "Rue", "X", "12" and "", the fields start at columns 1, 5, 7
    // and 10, each field's size plus one for its tab.
    std::size_t column = first_column;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // An empty community code gets this message and no code check.
        if (fields[i].empty() && i < STREET_GRID) {
            report(problems, Fault::EMPTY_FIELD, line, column, empty_messages[i]);
        } else if (i == STREET_COMMUNITY && !fields[i].empty()) {
            check_code(fields[i], line, column, problems);
        } else if (i == STREET_GRID && fields[i].empty()) {
            // A warning only: the record is kept.
            report(problems, Fault::NO_GRID, line, column,
                   N_("no grid reference; the build keeps the record, with an empty grid "
                      "reference"));
        }
        column += fields[i].size() + 1;
    }
}

// The pattern with each %s replaced by the next of the details.
std::string fill(const char* pattern, const std::vector<std::string>& details) {
    // fill("found %s fields", {"5"}) gives "found 5 fields"; a %s without a detail left becomes
    // nothing, and any other % is copied as is.
    std::string text;
    std::size_t next = 0;
    for (const char* at = pattern; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] == 's') {
            text += next < details.size() ? details[next++] : "";
            // Steps over the 's' as well as the '%'.
            ++at;
        } else {
            text += *at;
        }
    }
    return text;
}

}  // namespace

// The line comes without its line feed; for a RECORD the fields are views into the caller's text,
// so they last only as long as it does.
IndexLine read_index_line(std::string_view line, long number, std::vector<Problem>& problems) {
    std::size_t first_column = 1;
    // Removed before anything else, and first_column moves by 3 so that later columns still count
    // the bytes of the file.
    if (number == 1 && line.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) {
        report(problems, Fault::BYTE_ORDER_MARK, number, 1,
               N_("byte-order mark (bytes EF BB BF) at the start of the file; the index wants "
                  "plain text without one"));
        line.remove_prefix(BYTE_ORDER_MARK.size());
        first_column += BYTE_ORDER_MARK.size();
    }
    IndexLine result;
    // A comment line, with or without a byte-order mark before it, is returned untouched, its
    // carriage return and bytes unchecked.
    if (!line.empty() && line.front() == '#') {
        return result;
    }
    // Removed after being reported, so check_bytes doesn't report it again as a control character.
    if (!line.empty() && line.back() == '\r') {
        report(problems, Fault::CARRIAGE_RETURN, number, first_column + line.size() - 1,
               N_("carriage return at the end of the line: the file has Windows line ends (CR "
                  "LF); the index wants a line feed alone"));
        line.remove_suffix(1);
    }
    // Empty, perhaps only after a carriage return was removed, gives the same untouched result as
    // a comment.
    if (line.empty()) {
        return result;
    }
    // Bytes are checked over the whole line before the split, so a bad byte is reported even on a
    // line with the wrong field count.
    check_bytes(line, number, first_column, problems);
    std::size_t fourth_tab = 0;
    const std::size_t count = split_fields(line, result.fields, &fourth_tab);
    result.kind = check_field_count(line, count, fourth_tab, number, first_column, problems)
                      ? IndexLine::RECORD
                      : IndexLine::BAD;
    // Fields are checked only for exactly four, as a BAD line's fields may be shifted.
    if (result.kind == IndexLine::RECORD) {
        check_fields(result.fields, number, first_column, problems);
    }
    return result;
}

// Only the pattern is translated; the details, such as names and codes from the file, are filled
// in as they are.
std::string describe(const Problem& problem, Translate translate) {
    return fill(translate != nullptr ? translate(problem.message) : problem.message,
                problem.details);
}

std::string format_problem(const std::string& file, const Problem& problem, Translate translate) {
    // TRANSLATORS: the file, line and column ("index.tsv:12:5:"), then the
    // problem; keep the place first, as compilers write it.
    const char* pattern = is_error(problem.fault) ? N_("%s error: %s") : N_("%s warning: %s");
    std::string place = file + ":";
    if (problem.line > 0) {
        place += std::to_string(problem.line) + ":" + std::to_string(problem.column) + ":";
    }
    return fill(translate != nullptr ? translate(pattern) : pattern,
                {place, describe(problem, translate)});
}

const char* fault_name(Fault fault) {
    // Indexed by the fault's number, so the entries follow the order of Fault.
    static const char* const names[FAULT_KINDS] = {
        N_("byte-order mark"),
        N_("Windows line end"),
        N_("accented letter"),
        N_("other byte outside 7-bit ASCII"),
        N_("control character"),
        N_("commas or semicolons between fields"),
        N_("wrong number of fields"),
        N_("empty field"),
        N_("community name for its code"),
        N_("unknown community code"),
        N_("no records"),
        N_("record stored more than once"),
        N_("break in the atlas's order"),
        N_("record without a grid reference"),
    };
    // FAULT_KINDS bounds the array; a fault's number must be below it.
    return names[static_cast<int>(fault)];
}

// True for empty text; the checks use it to pass over text whose bytes were reported already.
bool all_printable(std::string_view text) {
    for (const char c : text) {
        if (!printable(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Backslash and double quote are escaped so the field stays one string literal: Rue "A" becomes
// Rue \"A\". Other bytes go through unchanged.
std::string escape_for_cpp(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // '?' is escaped so that no "??x" sequence can ever read as a trigraph.
        if (c == '\\' || c == '"' || c == '?') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

}  // namespace indexgen
