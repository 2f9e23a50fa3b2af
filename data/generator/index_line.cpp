/*
 * Turns one line of the street index data file into an IndexLine. Empty and '#' lines are skipped,
 * and any other line is screened byte by byte. It is then split at tabs into exactly four views,
 * its first three fields must be non-empty, and its community code must be one that
 * is_community_code accepts. A refused line comes back as BAD with a readable reason, and
 * escape_for_cpp readies a field for a string literal in generated source.
 */
#include "index_line.h"

#include <cstdio>
#include <cstring>

#include "gazetteer.h"
#include "tables.h"

namespace indexgen {
namespace {

// Listed in StreetField order so that the emptiness check can name a field by its index.
const char* const field_names[] = {"street name", "community code", "page", "grid reference"};

IndexLine bad(std::string reason) {
    IndexLine result;
    result.kind = IndexLine::BAD;
    result.reason = std::move(reason);
    return result;
}

std::string hex_byte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Returns a reason when the line holds a byte the index may not store.
std::string find_bad_byte(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // Tab is let through as the field separator; every other byte below 0x20, and 0x7F, counts
        // as a control character.
        const bool control = (byte < 0x20 && byte != '\t') || byte == 0x7F;
        if (byte <= 0x7F && !control) {
            continue;
        }
        // Columns count from 1: a bad first byte reports "column 1".
        const std::string where = " at column " + std::to_string(i + 1);
        if (byte > 0x7F) {
            return "byte " + hex_byte(byte) + where + " is not 7-bit ASCII" +
                   " (write names without accents)";
        }
        if (byte == '\r') {
            return "carriage return" + where + " (save the file with Unix line endings)";
        }
        return "control character " + hex_byte(byte) + where;
    }
    return {};
}

}  // namespace

IndexLine parse_index_line(std::string_view line) {
    if (line.empty() || line.front() == '#') {
        // A default IndexLine has kind SKIP.
        return {};
    }
    if (std::string reason = find_bad_byte(line); !reason.empty()) {
        return bad(reason);
    }
    IndexLine result;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // When no tab remains, tab - start is huge and substr takes the rest of the line. The
        // views point into the caller's text, which must outlive the result.
        const std::string_view field = line.substr(start, tab - start);
        // Fields past the fourth are counted but not stored, so the message gives the true count:
        // "a\tb\tc\td\te" reports 5.
        if (count < result.fields.size()) {
            result.fields[count] = field;
        }
        ++count;
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    if (count != result.fields.size()) {
        return bad(
            "expected 4 tab-separated fields (street name, community code, page, grid "
            "reference), found " +
            std::to_string(count));
    }
    // STREET_GRID is the fourth field, so only the name, community code and page are required.
    for (std::size_t i = 0; i < STREET_GRID; ++i) {
        if (result.fields[i].empty()) {
            return bad(std::string("empty ") + field_names[i] +
                       " (only the grid reference may be empty)");
        }
    }
    if (!ruvalis::is_community_code(result.fields[STREET_COMMUNITY])) {
        return bad("unknown community code \"" + std::string(result.fields[STREET_COMMUNITY]) +
                   "\" (codes are matched exactly, case counting)");
    }
    result.kind = IndexLine::RECORD;
    return result;
}

std::string escape_for_cpp(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // '?' is escaped so that no "??x" sequence can ever read as a trigraph.
        if (c == '\\' || c == '"' || c == '?') {
            // Only backslash, quote and '?' get a backslash; bytes that reach here from a RECORD
            // line are already printable ASCII.
            out += '\\';
        }
        out += c;
    }
    return out;
}

}  // namespace indexgen
