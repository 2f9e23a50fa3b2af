// The index generator: what it refuses, how it says so, and what it writes.
// What each fault of a line reads as is the checker's, tested with
// ruvalis-index (index_check_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/gazetteer.h"
#include "tests/support/process.h"
#include "tools/index/index_line.h"

extern const char* const tricky_streets[][STREET_FIELDS];

namespace {

struct BadFile {
    const char* what;
    std::string text;
    std::string message;  // what the generator writes
};

struct GeneratorRun {
    int status;
    std::string errors;
    bool output_exists;
};

// Runs the generator over the given index text in a fresh directory, over a
// stale output of an earlier run.
GeneratorRun Generate(const std::string& index_text) {
    ScratchDirectory scratch;
    std::ofstream(scratch / "index.tsv", std::ios::binary) << index_text;
    std::ofstream(scratch / "out.cpp") << "// stale output of an earlier run\n";
    const ProcessResult result =
        RunProgram({GENERATE_INDEX, scratch / "index.tsv", scratch / "out.cpp"});
    GeneratorRun run{result.status, result.err, std::ifstream(scratch / "out.cpp").good()};
    const std::string path = scratch / "";
    for (std::size_t at; (at = run.errors.find(path)) != std::string::npos;) {
        run.errors.erase(at, path.size());
    }
    return run;
}

indexgen::IndexLine Read(std::string_view line) {
    std::vector<indexgen::Problem> problems;
    const indexgen::IndexLine read = indexgen::read_index_line(line, 2, problems);
    EXPECT_TRUE(problems.empty()) << indexgen::describe(problems.front());
    return read;
}

TEST(IndexLine, RecordsCommentsAndEmptyLines) {
    EXPECT_EQ(Read("").kind, indexgen::IndexLine::SKIP);
    EXPECT_EQ(Read("# a comment\twith a tab").kind, indexgen::IndexLine::SKIP);
    const indexgen::IndexLine record = Read("ATLAS, RUE\tM\t48\tF-15");
    ASSERT_EQ(record.kind, indexgen::IndexLine::RECORD);
    EXPECT_EQ(record.fields[STREET_NAME], "ATLAS, RUE");
    EXPECT_EQ(record.fields[STREET_COMMUNITY], "M");
    EXPECT_EQ(record.fields[STREET_PAGE], "48");
    EXPECT_EQ(record.fields[STREET_GRID], "F-15");
    std::vector<indexgen::Problem> warnings;
    const indexgen::IndexLine no_grid =
        indexgen::read_index_line("ARVIDA, RUE, D'\tSBM\t126,132,M,N-13\t", 1, warnings);
    ASSERT_EQ(no_grid.kind, indexgen::IndexLine::RECORD);
    EXPECT_EQ(no_grid.fields[STREET_GRID], "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].fault, indexgen::Fault::NO_GRID);
}

// MADE-UP TEST DATA: n records, each with an unknown community code.
std::string BadLines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "ATLAS, RUE\tXX\t48\tF-15\n";
    }
    return text;
}

std::string UnknownCodeLine(int line) {
    return "index.tsv:" + std::to_string(line) +
           ":12: error: unknown community code \"XX\"; the index wants one of the codes that "
           "ruvalis-lookup --help lists\n";
}

// The generator shows its first 20 errors as the checker words them, says how
// many there are, and sends its reader to ruvalis-index check for the rest.
TEST(Generator, RefusesAFileWithErrorsShowingTheFirstTwentyAndTheirCount) {
    const std::string good = "# header\n\nATLAS, RUE\tM\t48\tF-15\n";
    const std::string rest =
        "; no index is compiled from a file with an error. "
        "`ruvalis-index check index.tsv` lists every problem.\n";
    std::string first_twenty;
    for (int line = 4; line < 24; ++line) {
        first_twenty += UnknownCodeLine(line);
    }
    const BadFile cases[] = {
        {"one bad line", good + BadLines(1),
         UnknownCodeLine(4) + "generate-index: 1 error in index.tsv" + rest},
        {"twenty bad lines", good + BadLines(20),
         first_twenty + "generate-index: 20 errors in index.tsv" + rest},
        {"thirty bad lines", good + BadLines(30),
         first_twenty + "generate-index: 30 errors in index.tsv, the first 20 shown" + rest},
        {"no records", "# only a comment\n\n",
         "index.tsv: error: the file holds no records; the index wants one record a line\n"
         "generate-index: 1 error in index.tsv" +
             rest},
    };
    for (const BadFile& bad : cases) {
        const GeneratorRun run = Generate(bad.text);
        EXPECT_EQ(run.status, 1) << bad.what;
        EXPECT_EQ(run.errors, bad.message) << bad.what;
        EXPECT_FALSE(run.output_exists) << bad.what << ": a stale output was left behind";
    }
}

// What the build keeps as the atlas stores it is no reason to refuse a file.
TEST(Generator, CompilesAFileWithWarningsOnly) {
    const GeneratorRun run =
        Generate("ATLAS, RUE\tM\t48\tF-15\nATLAS, RUE\tM\t48\tF-15\nALBATROS, RUE\tM\t48\t\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(run.output_exists);
}

TEST(Generator, AcceptsTheLastLineWithoutALineFeed) {
    const GeneratorRun run = Generate("ATLAS, RUE\tM\t48\tF-15\nZURICH, RUE DE\tLA\t38\tD-31");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.output_exists);
}

// tricky_streets is generated from the fixture at build time; reading the
// fixture back shows every byte came through the C++ escaping unchanged.
TEST(Generator, NamesWithQuotesAndBackslashesSurviveByteForByte) {
    std::ifstream fixture(TRICKY_FIXTURE, std::ios::binary);
    std::string line;
    int row = 0;
    for (long number = 1; std::getline(fixture, line); ++number) {
        std::vector<indexgen::Problem> problems;
        const indexgen::IndexLine parsed = indexgen::read_index_line(line, number, problems);
        if (parsed.kind != indexgen::IndexLine::RECORD) {
            continue;
        }
        for (int field = 0; field < STREET_FIELDS; ++field) {
            const char* compiled = tricky_streets[row][field];
            if (field == STREET_GRID && parsed.fields[field].empty()) {
                EXPECT_EQ(compiled, nullptr) << "an empty grid reference becomes null";
                continue;
            }
            ASSERT_NE(compiled, nullptr) << row << "," << field;
            EXPECT_EQ(std::string(compiled), std::string(parsed.fields[field])) << row;
        }
        ++row;
    }
    EXPECT_EQ(row, 6);
    EXPECT_STREQ(tricky_streets[0][STREET_NAME], "QUOTE \"DOUBLE\", RUE");
    EXPECT_STREQ(tricky_streets[2][STREET_NAME], "WHAT\?\?=, RUE \?\?/");
    EXPECT_STREQ(tricky_streets[3][STREET_PAGE], "4\\");
    for (int field = 0; field < STREET_FIELDS; ++field) {
        EXPECT_EQ(tricky_streets[row][field], nullptr) << "terminator";
    }
}

TEST(Generator, EscapesWhatCppNeedsEscaped) {
    EXPECT_EQ(indexgen::escape_for_cpp("A \"B\" \\C ?\?="), "A \\\"B\\\" \\\\C \\?\\?=");
    EXPECT_EQ(indexgen::escape_for_cpp("ATLAS, RUE"), "ATLAS, RUE");
}

}  // namespace
