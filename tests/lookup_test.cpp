// ruvalis-lookup as a user runs it: options, output, exit status, bad values.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "process.h"

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool with arguments already quoted for the shell (sh).
Result Lookup(const std::string& arguments, std::string out = "") {
    if (out.empty()) {
        out = testing::TempDir() + "lookup.out";
    }
    const std::string err = testing::TempDir() + "lookup.err";
    const std::string command =
        std::string(RUVALIS_LOOKUP) + " " + arguments + " >" + out + " 2>" + err;
    const int status = RunShell(command);
    const bool device = out.rfind("/dev/", 0) == 0;  // /dev/full reads back endless zeros
    return {status, device ? "" : ReadFile(out), ReadFile(err)};
}

const std::string atlas_row = "ATLAS, RUE\t48\tF-15\tMontreal\n";

TEST(Lookup, PrintsEachMatchAsFourTabSeparatedFields) {
    const struct {
        const char* arguments;
        std::string out;
    } cases[] = {
        {"atlas", atlas_row},
        {"ATLAS", atlas_row},
        {"'ATLAS, RUE'", atlas_row},
        {"atlas, rue", atlas_row},  // words joined with single spaces
        {"boulevard", "THE BOULEVARD\t90\tS-27\tWestmount\n"},
        {"arvida", "ARVIDA, RUE, D'\t126,132,M,N-13\t\tSaint-Bruno-de-Montarville\n"},
        {"--type avenue --community westmount", "ABERDEEN AVE.\t90\tS-27\tWestmount\n"},
        {"--type=AVENUE --community=WE", "ABERDEEN AVE.\t90\tS-27\tWestmount\n"},
        {"--community 'Montréal' atl", atlas_row},
        {"--community m atl", atlas_row},
        {"--dir N 10", "10e AV. N\t29\tD-6\tTerrasse-Vaudreuil\n"},
        {"--dir e 100", "100e AV. E.\t11\tR-29\tBlainville\n"},
        {"--type street --dir O", "STE-CATHERINE ST. O.\t90\tT-27\tWestmount\n"},
        {"Côte", ""},
        {"-- atlas", atlas_row},
        {"vaucluse",
         "VAUCLUSE, RUE DU\t40\tA-39\tTerrebonne\nVAUCLUSE, RUE DU\t40\tA-39\tTerrebonne\n"
         "VAUCLUSE, RUE DU\t40\tA-39\tTerrebonne\n"},
    };
    for (const auto& c : cases) {
        const Result result = Lookup(c.arguments);
        EXPECT_EQ(result.out, c.out) << c.arguments;
        EXPECT_EQ(result.status, c.out.empty() ? 1 : 0) << c.arguments;
        EXPECT_EQ(result.err, "") << c.arguments;
    }
}

TEST(Lookup, NoStreetListsTheWholeIndexInOrder) {
    for (const char* arguments : {"", "''"}) {
        const Result result = Lookup(arguments);
        EXPECT_EQ(result.status, 0);
        std::istringstream lines(result.out);
        std::string first, line, last;
        std::getline(lines, first);
        int count = 1;
        while (std::getline(lines, line)) {
            last = line;
            ++count;
        }
        EXPECT_EQ(count, 38) << arguments;
        EXPECT_EQ(first, "100e AV.\t51\tD-25,E,F,G-24\tLaval");
        EXPECT_EQ(last, "ZURICH, RUE DE\t38\tD-31\tLaval");
    }
}

TEST(Lookup, NothingMatchedExitsOne) {
    for (const char* arguments : {"zzz", "--type voie", "--community Oka", "--dir S atlas"}) {
        const Result result = Lookup(arguments);
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
        EXPECT_EQ(result.err, "") << arguments;
    }
}

TEST(Lookup, BadValuesExitTwoWithOneLineNamingTheOption) {
    const struct {
        const char* arguments;
        const char* starts;
        const char* mentions;
    } cases[] = {
        {"--type rue", "ruvalis-lookup: --type: unknown street type 'rue'", "AUTOROUTE, AVENUE"},
        {"--type ''", "ruvalis-lookup: --type: unknown street type ''", "VOIE"},
        {"--dir W", "ruvalis-lookup: --dir: unknown direction 'W'", "N, S, E, O"},
        {"--dir NS", "ruvalis-lookup: --dir: unknown direction 'NS'", "N, S, E, O"},
        {"--community Toronto", "ruvalis-lookup: --community: unknown community 'Toronto'",
         "--help"},
        {"--type", "ruvalis-lookup: --type needs a value", "--help"},
        {"atlas --community", "ruvalis-lookup: --community needs a value", "--help"},
        {"--colour red", "ruvalis-lookup: unknown option '--colour'", "--help"},
        {"-x", "ruvalis-lookup: unknown option '-x'", "--help"},
    };
    for (const auto& c : cases) {
        const Result result = Lookup(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        EXPECT_EQ(result.err.rfind(c.starts, 0), 0u) << c.arguments << ": " << result.err;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
}

TEST(Lookup, HelpPrintsTheUsageAndExitsZero) {
    const Result result = Lookup("--help");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("usage: ruvalis-lookup [--type WORD] [--dir LETTER] "
                               "[--community NAME] [STREET...]\n",
                               0),
              0u);
    EXPECT_NE(result.out.find("McM  McMasterville"), std::string::npos);
    EXPECT_EQ(Lookup("atlas -h").out, result.out);
}

TEST(Lookup, AFailedWriteIsNotReportedAsSuccess) {
    const Result result = Lookup("atlas", "/dev/full");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("cannot write the results"), std::string::npos) << result.err;
}

TEST(Lookup, BadInputEndsSoundly) {
    const std::string long_text(10000, 'a');
    EXPECT_EQ(Lookup(long_text).status, 1);
    EXPECT_EQ(Lookup("\"$(printf 'at\\tlas')\" \"$(printf '\\001')\"").status, 1);
    EXPECT_EQ(Lookup("'東京'").status, 1);
    EXPECT_EQ(Lookup("\"$(printf '\\377\\376')\"").status, 1);
    EXPECT_EQ(Lookup("\"$(printf 'atl\\nas')\"").status, 1);
}

}  // namespace
