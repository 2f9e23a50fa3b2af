// ruvalis-lookup: the window's street search from the command line.
//
//   ruvalis-lookup [--type WORD] [--dir LETTER] [--community NAME] [STREET...]
//
// Prints one line per matching street, in index order: street name, page,
// grid reference and community, separated by tabs. Exits 0 when something
// matched, 1 when nothing did, and 2 on a bad argument or a failed write.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ascii.h"
#include "fold.h"
#include "gazetteer.h"
#include "loose.h"
#include "messages.h"
#include "search.h"
#include "tables.h"

namespace {

enum ExitStatus { FOUND = 0, NOT_FOUND = 1, TROUBLE = 2 };

const char* const program = "ruvalis-lookup";

// The canonical words of the type list, separated by commas; with a line
// break, one line every six words.
std::string StreetTypeWords(const std::string& line_break = "") {
    std::string words;
    for (int row = 0; street_types[row][STREET_TYPE_CANONICAL] != nullptr; ++row) {
        if (row > 0) {
            words += !line_break.empty() && row % 6 == 0 ? "," + line_break : ", ";
        }
        words += street_types[row][STREET_TYPE_CANONICAL];
    }
    return words;
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 // TRANSLATORS: keep the option names, the two %s in their order
                 // (the tool's name, then the street types, already broken into
                 // lines) and the layout of the columns.
                 _("usage: %s [--loose] [--type WORD] [--dir LETTER] [--community NAME]\n"
                   "                      [STREET...]\n"
                   "\n"
                   "Lists the streets of the atlas index whose name starts with STREET (words\n"
                   "joined by single spaces; case and accents ignored; a leading \"THE \" may be\n"
                   "left out). No STREET means any street. For each match it prints the street\n"
                   "name, page, grid reference and community, separated by tabs.\n"
                   "\n"
                   "  --loose, -l       forgive how STREET is typed: its words in any order, each\n"
                   "                    the start of a word of the name; SAINT and ST, AV and\n"
                   "                    AVENUE, BOUL and BOULEVARD, O, OUEST and WEST (N, S and\n"
                   "                    E alike) for one another; DE, DU, LA and the like may be\n"
                   "                    left out; one slip in a word of four letters or more.\n"
                   "                    What the exact search finds comes first; a STREET with no\n"
                   "                    letter or digit finds only that.\n"
                   "  --type WORD       a street type or one of its abbreviations, case ignored:\n"
                   "                    %s\n"
                   "                    (with --loose, a word of the type anywhere after the\n"
                   "                    name's first word: \"GOUIN EST, BOUL.\" is a BOULEVARD)\n"
                   "  --dir LETTER      a direction at the end of the name: N, S, E or O (ouest)\n"
                   "  --community NAME  a community's full name or code, case ignored (below)\n"
                   "  --crlf            end each line with CR LF, as some Windows programs want\n"
                   "  --help            this text\n"
                   "\n"
                   "Examples:\n"
                   "  ruvalis-lookup atlas\n"
                   "  ruvalis-lookup --loose rue atlas\n"
                   "  ruvalis-lookup --loose --type boul gouin\n"
                   "  ruvalis-lookup --loose st catherine\n"
                   "\n"
                   "Exit status: 0 when a street matched, 1 when none did, 2 on a bad argument.\n"
                   "\n"
                   "Communities (code, name):\n"),
                 program, StreetTypeWords("\n                    ").c_str());
    for (int row = 0; communities[row][COMMUNITY_NAME] != nullptr; ++row) {
        std::fprintf(out, "  %-4s %s\n", communities[row][COMMUNITY_CODE],
                     communities[row][COMMUNITY_NAME]);
    }
}

// Writes one line about a bad argument and answers the exit status for it.
int BadArgument(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program, message.c_str());
    return TROUBLE;
}

// The argument folded like a search text, so "Montréal" names Montreal.
std::string Folded(const std::string& text) {
    const std::optional<std::string> folded = ruvalis::fold_to_ascii(text);
    return folded ? *folded : std::string();
}

struct Options {
    ruvalis::Criteria criteria;
    bool help = false;
    bool loose = false;
    const char* line_end = "\n";
};

// Applies one option and its value; answers an error message or "".
std::string ApplyOption(const std::string& name, const std::string& value, Options* options) {
    if (name == "--type") {
        const int row = ruvalis::find_street_type_by_word(Folded(value));
        if (row < 0) {
            return lookup::Format(_("--type: unknown street type '%s'; valid types are %s"),
                                  value.c_str(), StreetTypeWords().c_str());
        }
        options->criteria.type_index = row;
    } else if (name == "--dir") {
        const std::string letter = Folded(value);
        const char upper =
            letter.size() == 1 ? static_cast<char>(ruvalis::ascii_upper(letter[0])) : '\0';
        if (!ruvalis::is_direction_letter(upper)) {
            return lookup::Format(
                _("--dir: unknown direction '%s'; valid directions are N, S, E, O"), value.c_str());
        }
        options->criteria.direction = std::string(1, upper);
    } else if (name == "--community") {
        const int row = ruvalis::find_community(Folded(value));
        if (row < 0) {
            return lookup::Format(
                _("--community: unknown community '%s'; give a full name or a code as listed by "
                  "%s --help"),
                value.c_str(), program);
        }
        options->criteria.community = communities[row][COMMUNITY_CODE];
    } else {
        return lookup::Format(_("unknown option '%s'; see %s --help"), name.c_str(), program);
    }
    return {};
}

// Reads the command line; answers an error message or "".
std::string ParseArguments(const std::vector<std::string>& arguments, Options* options) {
    std::vector<std::string> words;
    bool options_done = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options_done || argument.size() < 2 || argument[0] != '-') {
            words.push_back(argument);
        } else if (argument == "--") {
            options_done = true;
        } else if (argument == "--help" || argument == "-h") {
            options->help = true;
        } else if (argument == "--loose" || argument == "-l") {
            options->loose = true;
        } else if (argument == "--crlf") {
            options->line_end = "\r\n";
        } else {
            std::string name = argument;
            std::string value;
            const std::size_t equals = argument.find('=');
            if (equals != std::string::npos) {
                name = argument.substr(0, equals);
                value = argument.substr(equals + 1);
            } else if (name == "--type" || name == "--dir" || name == "--community") {
                if (i + 1 >= arguments.size()) {
                    return lookup::Format(_("%s needs a value; see %s --help"), name.c_str(),
                                          program);
                }
                value = arguments[++i];
            }
            if (std::string error = ApplyOption(name, value, options); !error.empty()) {
                return error;
            }
        }
    }
    for (const std::string& word : words) {
        if (!options->criteria.street.empty()) {
            options->criteria.street += ' ';
        }
        options->criteria.street += word;
    }
    return {};
}

void PrintMatch(const StreetRecord& record, const char* line_end) {
    const char* grid = record[STREET_GRID];
    std::printf("%s\t%s\t%s\t%s%s", record[STREET_NAME], record[STREET_PAGE], grid ? grid : "",
                ruvalis::community_display_name(record[STREET_COMMUNITY]), line_end);
}

// The tool itself, over its arguments in UTF-8, the first its own name.
int Lookup(const std::vector<std::string>& arguments) {
    Options options;
    if (const std::string error = ParseArguments(arguments, &options); !error.empty()) {
        return BadArgument(error);
    }
    if (options.help) {
        PrintUsage(stdout);
        return std::fflush(stdout) == 0 ? FOUND : TROUBLE;
    }
    long matches = 0;
    const auto print = [&](const StreetRecord& record) {
        PrintMatch(record, options.line_end);
        ++matches;
    };
    if (options.loose) {
        ruvalis::find_streets_loosely(options.criteria, streets, print);
    } else {
        ruvalis::find_streets(options.criteria, streets, print);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        std::fprintf(stderr, _("%s: cannot write the results: %s\n"), program,
                     std::strerror(error));
        return TROUBLE;
    }
    return matches > 0 ? FOUND : NOT_FOUND;
}

}  // namespace

#ifdef _WIN32
// Windows hands a program its arguments in the ANSI code page, where "é"
// is not UTF-8 and whatever the code page lacks is lost; wmain receives them
// as typed. The output is binary, so that a line ends in "\n" (unless
// --crlf asks for "\r\n"), as on every other system.
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, argument.data(), size, nullptr, nullptr);
        argument.resize(argument.size() - 1);  // the terminating NUL
        arguments.push_back(std::move(argument));
    }
    return Lookup(arguments);
}
#else
int main(int argc, char** argv) {
    return Lookup(std::vector<std::string>(argv, argv + argc));
}
#endif
