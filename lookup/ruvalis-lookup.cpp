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

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/ascii.h"
#include "data/gazetteer.h"
#include "messages/formatted.h"
#include "messages/messages.h"
#include "search/fold.h"
#include "search/loose.h"
#include "search/search.h"
#include "search/tables.h"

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
                   "  --type, -t WORD   a street type or one of its abbreviations, case ignored:\n"
                   "                    %s\n"
                   "                    (with --loose, a word of the type anywhere after the\n"
                   "                    name's first word: \"GOUIN EST, BOUL.\" is a BOULEVARD)\n"
                   "  --dir, -d LETTER  a direction at the end of the name: N, S, E or O (ouest)\n"
                   "  --community, -c NAME\n"
                   "                    a community's full name or code, case ignored (below)\n"
                   "  --crlf            end each line with CR LF, as some Windows programs want\n"
                   "  --help, -h        this text\n"
                   "  --version, -V     the version of the tool\n"
                   "\n"
                   "A long option may be shortened to any start that names it alone (--ty for\n"
                   "--type), and its value given after \"=\" (--type=avenue); short options may\n"
                   "be grouped (-lt avenue). \"--\" ends the options.\n"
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
    // TRANSLATORS: the tool's name, then what went wrong.
    std::fprintf(stderr, _("%s: %s\n"), program, message.c_str());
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
    bool version = false;
    bool loose = false;
    const char* line_end = "\n";
};

// Applies one option's value; answers an error message or "".
std::string ApplyValue(int code, const std::string& value, Options* options) {
    if (code == 't') {
        const int row = ruvalis::find_street_type_by_word(Folded(value));
        if (row < 0) {
            return ruvalis::formatted(_("--type: unknown street type '%s'; valid types are %s"),
                                      value.c_str(), StreetTypeWords().c_str());
        }
        options->criteria.type_index = row;
    } else if (code == 'd') {
        const std::string letter = Folded(value);
        const char upper =
            letter.size() == 1 ? static_cast<char>(ruvalis::ascii_upper(letter[0])) : '\0';
        if (!ruvalis::is_direction_letter(upper)) {
            return ruvalis::formatted(
                _("--dir: unknown direction '%s'; valid directions are N, S, E, O"), value.c_str());
        }
        options->criteria.direction = std::string(1, upper);
    } else {
        const int row = ruvalis::find_community(Folded(value));
        if (row < 0) {
            return ruvalis::formatted(
                _("--community: unknown community '%s'; give a full name or a code as listed by "
                  "%s --help"),
                value.c_str(), program);
        }
        options->criteria.community = communities[row][COMMUNITY_CODE];
    }
    return {};
}

// What getopt_long answers for an option of no short letter; above any
// character, so that it cannot be mistaken for one.
enum LongOnly { CRLF = 256 };

// Every long option's code is its short letter, where it has one.
const option long_options[] = {
    {"type", required_argument, nullptr, 't'},      {"dir", required_argument, nullptr, 'd'},
    {"community", required_argument, nullptr, 'c'}, {"loose", no_argument, nullptr, 'l'},
    {"crlf", no_argument, nullptr, CRLF},           {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},         {nullptr, 0, nullptr, 0},
};
// "-": the street's words come back in their place, as code 1, so that
// options may follow them whatever POSIXLY_CORRECT says; ":": a missing
// value is told apart from an unknown option, and getopt prints nothing.
const char short_options[] = "-:t:d:c:lhV";
const int STREET_WORD = 1;

const option* OptionOfCode(int code) {
    for (const option* entry = long_options; entry->name != nullptr; ++entry) {
        if (entry->val == code) {
            return entry;
        }
    }
    return nullptr;
}

// How many long options start with the given start of a name.
int LongOptionsStartingWith(const std::string& start) {
    int count = 0;
    for (const option* entry = long_options; entry->name != nullptr; ++entry) {
        count += std::strncmp(entry->name, start.c_str(), start.size()) == 0 ? 1 : 0;
    }
    return count;
}

// The message for what getopt_long refused: `code` is its answer, `known`
// the code of the option concerned (0 for a long option it does not know)
// and `argument` the argument it was reading.
std::string RefusedOption(int code, int known, const std::string& argument) {
    const option* entry = OptionOfCode(known);
    if (entry != nullptr) {
        const std::string name = std::string("--") + entry->name;
        // A long option without a value given one ("--help=x") comes back as
        // '?' from glibc and as ':' from the BSD getopt of MinGW-w64.
        if (entry->has_arg == no_argument) {
            return ruvalis::formatted(_("%s takes no value; see %s --help"), name.c_str(), program);
        }
        return ruvalis::formatted(_("%s needs a value; see %s --help"), name.c_str(), program);
    }
    if (code == '?' && known != 0) {
        const std::string name = {'-', static_cast<char>(known)};
        return ruvalis::formatted(_("unknown option '%s'; see %s --help"), name.c_str(), program);
    }
    const std::string name = argument.substr(0, argument.find('='));
    if (name.size() > 2 && LongOptionsStartingWith(name.substr(2)) > 1) {
        return ruvalis::formatted(_("ambiguous option '%s'; see %s --help"), name.c_str(), program);
    }
    return ruvalis::formatted(_("unknown option '%s'; see %s --help"), name.c_str(), program);
}

// Reads the command line; answers an error message or "".
std::string ParseArguments(const std::vector<std::string>& arguments, Options* options) {
    std::vector<std::string> copies = arguments;  // getopt_long reorders and writes its argv
    std::vector<char*> argv;
    for (std::string& copy : copies) {
        argv.push_back(copy.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());
    opterr = 0;
    std::vector<std::string> words;
    int code;
    while ((code = getopt_long(argc, argv.data(), short_options, long_options, nullptr)) != -1) {
        if (code == STREET_WORD) {
            words.emplace_back(optarg);
        } else if (code == 'l') {
            options->loose = true;
        } else if (code == 'h') {
            options->help = true;
        } else if (code == 'V') {
            options->version = true;
        } else if (code == CRLF) {
            options->line_end = "\r\n";
        } else if (code == '?' || code == ':') {
            return RefusedOption(code, optopt, argv[optind - 1]);
        } else if (std::string error = ApplyValue(code, optarg, options); !error.empty()) {
            return error;
        }
    }
    words.insert(words.end(), argv.begin() + optind, argv.end() - 1);  // those after "--"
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
    if (options.version) {
        std::printf("%s %s\n", program, RUVALIS_VERSION);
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
