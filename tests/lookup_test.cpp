// ruvalis-lookup as a user runs it, over the made-up index: options, output,
// exit status, bad values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/english_locale.h"
#include "tests/support/process.h"

namespace {

using Arguments = std::vector<std::string>;

// The tool under test: the one built beside the tests, or the program that
// RUVALIS_LOOKUP_UNDER_TEST names, such as a script that runs the Windows
// build under Wine.
std::string LookupProgram() {
    // An empty value counts as unset, so the built tool is used.
    const char* chosen = std::getenv("RUVALIS_LOOKUP_UNDER_TEST");
    return chosen != nullptr && chosen[0] != '\0' ? chosen : RUVALIS_LOOKUP;
}

// The chosen program goes first in argv, then the arguments. The output path and the environment
// go unchanged to RunProgram.
ProcessResult Lookup(const Arguments& arguments, const std::string& out_path = "",
                     const std::vector<std::string>& environment = {}) {
    Arguments argv = {LookupProgram()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv, out_path, environment);
}

// The tool speaks English unless a test chooses a locale, whatever the
// caller's locale is.
class EnglishLocale : public testing::Environment {
    // As a global environment, this runs once before any test, so each Lookup starts from English
    // unless InLocale overrides it.
    void SetUp() override { UseEnglishLocale(); }
};
// Registering at namespace scope adds the environment during static initialization, before
// RUN_ALL_TESTS. Google Test takes ownership of the pointer.
testing::Environment* const english = testing::AddGlobalTestEnvironment(new EnglishLocale);

// The environment of a user in a locale compiled for the tests alone.
std::vector<std::string> InLocale(const std::string& locale) {
    // LOCPATH points the C library at the test locales and LANG picks one of them. LC_ALL,
    // LC_MESSAGES and LANGUAGE are set empty because an empty value does not take precedence over
    // LANG, while a value inherited from the caller would.
    return {"LOCPATH=" TEST_LOCALES, "LANG=" + locale, "LC_ALL=", "LC_MESSAGES=", "LANGUAGE="};
}

// Brackets make empty and spaced arguments visible in failure messages: {"albatros,", "rue"} shows
// as "[albatros,] [rue] ".
std::string Shown(const Arguments& arguments) {
    std::string shown;
    for (const std::string& argument : arguments) {
        shown += "[" + argument + "] ";
    }
    return shown;
}

// A result line is the street's name, page, grid reference and community, joined by tabs.
const std::string albatros_row = "ALBATROS, RUE\t48\tF-15\tMontreal\n";

// Each case gives the exact stdout expected. The status is 0 when something is printed and 1 when
// nothing is, and stderr stays empty either way. BAIE-DES-VENTS shows an empty grid field as two
// tabs in a row. CEDRES shows that duplicate index rows are each printed.
TEST(Lookup, PrintsEachMatchAsFourTabSeparatedFields) {
    const struct {
        Arguments arguments;
        std::string out;
    } cases[] = {
        {{"alb"}, albatros_row},
        {{"ALB"}, albatros_row},
        {{"ALBATROS, RUE"}, albatros_row},
        {{"albatros,", "rue"}, albatros_row},  // words joined with single spaces
        {{"promenade"}, "THE PROMENADE\t90\tS-28\tWestmount\n"},
        {{"baie"}, "BAIE-DES-VENTS, RUE DE LA\t126,132,M,N-13\t\tSaint-Bruno-de-Montarville\n"},
        {{"--type", "avenue", "--community", "westmount"}, "BELVEDERE AVE.\t90\tS-27\tWestmount\n"},
        {{"--type=AVENUE", "--community=WE"}, "BELVEDERE AVE.\t90\tS-27\tWestmount\n"},
        // Short options, abbreviations, values attached or not, options
        // after the street's words.
        {{"-t", "avenue", "-c", "westmount"}, "BELVEDERE AVE.\t90\tS-27\tWestmount\n"},
        {{"-tavenue", "-cWE"}, "BELVEDERE AVE.\t90\tS-27\tWestmount\n"},
        {{"--ty", "avenue", "--comm=WE"}, "BELVEDERE AVE.\t90\tS-27\tWestmount\n"},
        {{"10", "-d", "N"}, "10e AV. N\t29\tD-6\tTerrasse-Vaudreuil\n"},
        {{"10", "--di=N"}, "10e AV. N\t29\tD-6\tTerrasse-Vaudreuil\n"},
        {{"-lt", "boul", "colibri"}, "COLIBRI, BOUL. DU\t12\tA-3\tMcMasterville\n"},
        {{"--lo", "rue", "albatros"}, albatros_row},
        {{"--", "--type", "avenue"}, ""},  // after "--", street words
        {{"alb", "--", "-x"}, ""},
        {{"--community", "Montréal", "alb"}, albatros_row},
        {{"--community", "m", "alb"}, albatros_row},
        {{"--dir", "N", "10"}, "10e AV. N\t29\tD-6\tTerrasse-Vaudreuil\n"},
        {{"--dir", "e", "100"}, "100e AV. E.\t11\tR-29\tBlainville\n"},
        {{"--type", "street", "--dir", "O"}, "HIRONDELLE ST. O.\t91\tT-27\tWestmount\n"},
        {{"Côte"}, ""},
        {{"--", "alb"}, albatros_row},
        {{"cedres"},
         "CEDRES, RUE DES\t38\tD-31\tLaval\nCEDRES, RUE DES\t38\tD-31\tLaval\n"
         "CEDRES, RUE DES\t38\tD-31\tLaval\n"},
        {{"--type", "ave", "--community", "WE"}, "BELVEDERE AVE.\t90\tS-27\tWestmount\n"},
        // Loose: the words in any order, families, articles, a slip; the
        // exact search's matches first.
        {{"--loose", "rue", "albatros"}, albatros_row},
        {{"-l", "rue", "albatros"}, albatros_row},
        {{"--loose", "albtaros"}, albatros_row},
        {{"--loose", "boulevard", "du", "colibri"}, "COLIBRI, BOUL. DU\t12\tA-3\tMcMasterville\n"},
        {{"--loose", "--type", "boul", "colibri"}, "COLIBRI, BOUL. DU\t12\tA-3\tMcMasterville\n"},
        {{"--loose", "--dir", "N", "av", "10e"}, "10e AV. N\t29\tD-6\tTerrasse-Vaudreuil\n"},
        {{"--loose", "--community", "Laval", "rue"},
         "CEDRES, RUE DES\t38\tD-31\tLaval\nCEDRES, RUE DES\t38\tD-31\tLaval\n"
         "CEDRES, RUE DES\t38\tD-31\tLaval\nZEPHYR, RUE DU\t39\tE-31\tLaval\n"},
        {{"--loose", "pointe", "longue"}, "LONGUE-POINTE, CH. DE LA\t2\tR-9798\tMontreal\n"},
        {{"--loose", "10e", "av", "nord"}, "10e AV. N\t29\tD-6\tTerrasse-Vaudreuil\n"},
        {{"--loose", "hirondelle", "ouest"}, "HIRONDELLE ST. O.\t91\tT-27\tWestmount\n"},
        {{"--loose", "hirondelle", "west"}, "HIRONDELLE ST. O.\t91\tT-27\tWestmount\n"},
        {{"--loose", "'"}, ""},  // no letter or digit: the exact search's none
        {{"--loose", "-", "..."}, ""},
        {{"--loose", "a"},  // ALBATROS, RUE starts with it; the others hold a word that does
         albatros_row +
             "100e AV. E.\t11\tR-29\tBlainville\n10e AV. N\t29\tD-6\tTerrasse-Vaudreuil\n"
             "BELVEDERE AVE.\t90\tS-27\tWestmount\n"
             "GRANDE-ALLEE-DES-PINS-ET-DES-ERABLES, RUE\t9\tB-2\tSaint-Bruno-de-Montarville\n"
             "MESANGE, AV. DE LA\t13\tG-4\tMercier\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Lookup(c.arguments);
        EXPECT_EQ(result.out, c.out) << Shown(c.arguments);
        EXPECT_EQ(result.status, c.out.empty() ? 1 : 0) << Shown(c.arguments);
        EXPECT_EQ(result.err, "") << Shown(c.arguments);
    }
}

// --crlf changes only the line ending; the fields are the same.
TEST(Lookup, LinesEndInALineFeedUnlessAskedForCrLf) {
    EXPECT_EQ(Lookup({"alb"}).out, albatros_row);
    EXPECT_EQ(Lookup({"--crlf", "alb"}).out, "ALBATROS, RUE\t48\tF-15\tMontreal\r\n");
}

// With no words, and with a single empty word, every row is listed. The first line is read apart
// from the others, so count starts at 1: 15 lines give the first, then 14 more through the loop,
// and count reaches 15.
TEST(Lookup, NoStreetListsTheWholeIndexInOrder) {
    for (const Arguments& arguments : {Arguments{}, Arguments{""}}) {
        const ProcessResult result = Lookup(arguments);
        EXPECT_EQ(result.status, 0);
        std::istringstream lines(result.out);
        std::string first, line, last;
        std::getline(lines, first);
        int count = 1;
        while (std::getline(lines, line)) {
            last = line;
            ++count;
        }
        EXPECT_EQ(count, 15) << Shown(arguments);
        EXPECT_EQ(first, "100e AV. E.\t11\tR-29\tBlainville");
        EXPECT_EQ(last, "ZEPHYR, RUE DU\t39\tE-31\tLaval");
    }
}

// Each filter matches nothing: an unknown type word, a community absent from the index, or a
// direction that ALBATROS lacks. The tool must exit 1 silently, not treat this as an error.
TEST(Lookup, NothingMatchedExitsOne) {
    for (const Arguments& arguments :
         {Arguments{"zzz"}, Arguments{"--type", "voie"}, Arguments{"--community", "Oka"},
          Arguments{"--dir", "S", "alb"}}) {
        const ProcessResult result = Lookup(arguments);
        EXPECT_EQ(result.status, 1) << Shown(arguments);
        EXPECT_EQ(result.out, "") << Shown(arguments);
        EXPECT_EQ(result.err, "") << Shown(arguments);
    }
}

// Each case must exit 2 with empty stdout. rfind(starts, 0) == 0 checks that stderr begins with
// the message. The second text must appear as a hint somewhere in it. "--c" is ambiguous because
// both --community and --crlf start with it. "-lx" reports only the unknown letter of the bundle,
// and the abbreviation "--ty" is reported under its full name.
TEST(Lookup, BadValuesExitTwoWithOneLineNamingTheOption) {
    const struct {
        Arguments arguments;
        const char* starts;
        const char* mentions;
    } cases[] = {
        {{"--type", "rue"},
         "ruvalis-lookup: --type: unknown street type 'rue'",
         "AUTOROUTE, AVENUE"},
        {{"--type", ""}, "ruvalis-lookup: --type: unknown street type ''", "VOIE"},
        {{"--dir", "W"}, "ruvalis-lookup: --dir: unknown direction 'W'", "N, S, E, O"},
        {{"--dir", "NS"}, "ruvalis-lookup: --dir: unknown direction 'NS'", "N, S, E, O"},
        {{"--community", "Toronto"},
         "ruvalis-lookup: --community: unknown community 'Toronto'",
         "--help"},
        {{"--type"}, "ruvalis-lookup: --type needs a value", "--help"},
        {{"alb", "--community"}, "ruvalis-lookup: --community needs a value", "--help"},
        {{"--colour", "red"}, "ruvalis-lookup: unknown option '--colour'", "--help"},
        {{"-x"}, "ruvalis-lookup: unknown option '-x'", "--help"},
        {{"-lx"}, "ruvalis-lookup: unknown option '-x'", "--help"},
        {{"--colour=red"}, "ruvalis-lookup: unknown option '--colour'", "--help"},
        {{"-t"}, "ruvalis-lookup: --type needs a value", "--help"},
        {{"alb", "-lc"}, "ruvalis-lookup: --community needs a value", "--help"},
        {{"--ty", "rue"}, "ruvalis-lookup: --type: unknown street type 'rue'", "VOIE"},
        {{"-d", "W"}, "ruvalis-lookup: --dir: unknown direction 'W'", "N, S, E, O"},
        {{"--c", "WE"}, "ruvalis-lookup: ambiguous option '--c'", "--help"},
        {{"--help=yes"}, "ruvalis-lookup: --help takes no value", "--help"},
        {{"--lo=1", "alb"}, "ruvalis-lookup: --loose takes no value", "--help"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Lookup(c.arguments);
        EXPECT_EQ(result.status, 2) << Shown(c.arguments);
        EXPECT_EQ(result.out, "") << Shown(c.arguments);
        EXPECT_EQ(result.err.rfind(c.starts, 0), 0u) << Shown(c.arguments) << ": " << result.err;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        // The first newline must be the last character, so the message is exactly one line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
}

// The help text is the same whether it is asked for after a street word with -h or through the
// abbreviation "--he".
TEST(Lookup, HelpPrintsTheUsageAndExitsZero) {
    const ProcessResult result = Lookup({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("usage: ruvalis-lookup [--loose] [--type WORD] [--dir LETTER] "
                               "[--community NAME]\n",
                               0),
              0u);
    EXPECT_NE(result.out.find("  ruvalis-lookup --loose rue atlas\n"), std::string::npos);
    EXPECT_NE(result.out.find("McM  McMasterville"), std::string::npos);
    EXPECT_EQ(Lookup({"alb", "-h"}).out, result.out);
    EXPECT_EQ(Lookup({"--he"}).out, result.out);
}

// RUVALIS_VERSION is pasted into the expected line as a string literal. Long, short, abbreviated
// and bundled forms must all print it and nothing else.
TEST(Lookup, VersionPrintsTheNameAndVersion) {
    for (const Arguments& arguments :
         {Arguments{"--version"}, Arguments{"-V"}, Arguments{"--vers"}, Arguments{"alb", "-lV"}}) {
        const ProcessResult result = Lookup(arguments);
        EXPECT_EQ(result.out, "ruvalis-lookup " RUVALIS_VERSION "\n") << Shown(arguments);
        EXPECT_EQ(result.status, 0) << Shown(arguments);
        EXPECT_EQ(result.err, "") << Shown(arguments);
    }
}

// Under a French locale, the help and the messages are French, in UTF-8
// whatever the locale's character set; under C, English.
TEST(Lookup, SpeaksTheUsersLanguage) {
    // The French messages use a no-break space before colons and inside the guillemets, and a
    // narrow no-break space before the semicolon. fr_FR.ISO-8859-1 expects the same UTF-8 bytes as
    // fr_CA.UTF-8.
    const struct {
        std::string locale;
        const char* usage;
        const char* error;
    } cases[] = {
        {"C", "usage: ruvalis-lookup [--loose] [--type WORD]",
         "ruvalis-lookup: --dir: unknown direction 'W'; valid directions are N, S, E, O\n"},
        {"fr_CA.UTF-8", "usage\u00A0: ruvalis-lookup [--loose] [--type MOT]",
         "ruvalis-lookup\u00A0: --dir\u00A0: direction inconnue «\u00A0W\u00A0»\u202F; les "
         "directions valides sont N, S, E, O\n"},
        {"fr_FR.ISO-8859-1", "usage\u00A0: ruvalis-lookup [--loose] [--type MOT]",
         "ruvalis-lookup\u00A0: --dir\u00A0: direction inconnue «\u00A0W\u00A0»\u202F; les "
         "directions valides sont N, S, E, O\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult help = Lookup({"--help"}, "", InLocale(c.locale));
        EXPECT_EQ(help.status, 0) << c.locale;
        EXPECT_EQ(help.out.rfind(c.usage, 0), 0u) << c.locale << ": " << help.out.substr(0, 80);
        EXPECT_NE(help.out.find("McM  McMasterville"), std::string::npos) << c.locale;
        const ProcessResult error = Lookup({"--dir", "W"}, "", InLocale(c.locale));
        EXPECT_EQ(error.status, 2) << c.locale;
        EXPECT_EQ(error.err, c.error) << c.locale;
    }
}

// Only messages are translated. Index lines, including those selected by "Montréal" or searched as
// "Côte", must come out byte for byte as under C.
TEST(Lookup, DataLinesAreTheSameInEveryLocale) {
    const ProcessResult plain = Lookup({}, "", InLocale("C"));
    ASSERT_EQ(plain.status, 0);
    for (const std::string locale : {"fr_CA.UTF-8", "fr_FR.ISO-8859-1"}) {
        for (const Arguments& arguments :
             {Arguments{}, Arguments{"--community", "Montréal"}, Arguments{"Côte"}}) {
            EXPECT_EQ(Lookup(arguments, "", InLocale(locale)).out,
                      Lookup(arguments, "", InLocale("C")).out)
                << locale << " " << Shown(arguments);
        }
        EXPECT_EQ(Lookup({}, "", InLocale(locale)).out, plain.out) << locale;
    }
}

TEST(Lookup, AFailedWriteIsNotReportedAsSuccess) {
    // The output goes to /dev/full, where every write fails for lack of space. The tool must
    // notice this and exit 2 rather than 0.
    const ProcessResult result = Lookup({"alb"}, "/dev/full");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("cannot write the results"), std::string::npos) << result.err;
}

// Very long words, control characters, non-Latin text, bytes that are not valid street text and an
// embedded newline must each end as a plain no-match: status 1, nothing printed.
TEST(Lookup, BadInputEndsSoundly) {
    for (const Arguments& arguments :
         {Arguments{std::string(10000, 'a')}, Arguments{"alba\ttros", "\x01"}, Arguments{"東京"},
          Arguments{"\xFF\xFE"}, Arguments{"alb\natros"}, Arguments{"\xCC\x81"}}) {
        const ProcessResult result = Lookup(arguments);
        EXPECT_EQ(result.status, 1) << Shown(arguments);
        EXPECT_EQ(result.out, "") << Shown(arguments);
    }
}

}  // namespace
