// The index generator: what it refuses, how it says so, and what it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "gazetteer.h"
#include "index_line.h"
#include "process.h"

extern const char* const tricky_streets[][STREET_FIELDS];

namespace {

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
    const std::string prefix = scratch / "index.tsv:";
    if (run.errors.rfind(prefix, 0) == 0) {
        run.errors = "index.tsv:" + run.errors.substr(prefix.size());
    }
    return run;
}

TEST(IndexLine, RecordsCommentsAndEmptyLines) {
    EXPECT_EQ(indexgen::parse_index_line("").kind, indexgen::IndexLine::SKIP);
    EXPECT_EQ(indexgen::parse_index_line("# a comment\twith a tab").kind,
              indexgen::IndexLine::SKIP);
    const indexgen::IndexLine record = indexgen::parse_index_line("ATLAS, RUE\tM\t48\tF-15");
    ASSERT_EQ(record.kind, indexgen::IndexLine::RECORD);
    EXPECT_EQ(record.fields[STREET_NAME], "ATLAS, RUE");
    EXPECT_EQ(record.fields[STREET_COMMUNITY], "M");
    EXPECT_EQ(record.fields[STREET_PAGE], "48");
    EXPECT_EQ(record.fields[STREET_GRID], "F-15");
    const indexgen::IndexLine no_grid =
        indexgen::parse_index_line("ARVIDA, RUE, D'\tSBM\t126,132,M,N-13\t");
    ASSERT_EQ(no_grid.kind, indexgen::IndexLine::RECORD);
    EXPECT_EQ(no_grid.fields[STREET_GRID], "");
}

struct BadFile {
    const char* what;
    std::string text;
    std::string message;  // the first line the generator writes
};

TEST(Generator, RefusesABadLineNamingFileLineAndReason) {
    const std::string good = "# header\n\nATLAS, RUE\tM\t48\tF-15\n";
    const BadFile cases[] = {
        {"three fields", good + "ATLAS, RUE\tM\t48\n",
         "index.tsv:4: expected 4 tab-separated fields (street name, community code, page, grid "
         "reference), found 3"},
        {"five fields", "ATLAS, RUE\tM\t48\tF-15\textra\n",
         "index.tsv:1: expected 4 tab-separated fields (street name, community code, page, grid "
         "reference), found 5"},
        {"a space in place of a tab", good + "ATLAS, RUE M\t48\tF-15\n",
         "index.tsv:4: expected 4 tab-separated fields (street name, community code, page, grid "
         "reference), found 3"},
        {"empty name", good + "\tM\t48\tF-15\n",
         "index.tsv:4: empty street name (only the grid reference may be empty)"},
        {"empty code", good + good + "ATLAS, RUE\t\t48\tF-15\n",
         "index.tsv:7: empty community code (only the grid reference may be empty)"},
        {"empty page", "ATLAS, RUE\tM\t\tF-15\n",
         "index.tsv:1: empty page (only the grid reference may be empty)"},
        {"accent", good + "\xC9RABLES, RUE DES\tM\t48\tF-15\n",
         "index.tsv:4: byte 0xC9 at column 1 is not 7-bit ASCII (write names without accents)"},
        {"UTF-8 accent", "ERABLES, RUE DES\tM\t4\xC3\xA8\tF-15\n",
         "index.tsv:1: byte 0xC3 at column 21 is not 7-bit ASCII (write names without accents)"},
        {"control character", "ATLAS,\x01RUE\tM\t48\tF-15\n",
         "index.tsv:1: control character 0x01 at column 7"},
        {"delete", "ATLAS, RUE\tM\t48\tF-15\x7F\n",
         "index.tsv:1: control character 0x7F at column 21"},
        {"NUL", std::string("ATLAS, RUE\tM\t48\tF\0-15\n", 22),
         "index.tsv:1: control character 0x00 at column 18"},
        {"Windows line ending", good + "ATLAS, RUE\tM\t48\tF-15\r\n",
         "index.tsv:4: carriage return at column 21 (save the file with Unix line endings)"},
        {"unknown code", good + "ATLAS, RUE\tXYZ\t48\tF-15\n",
         "index.tsv:4: unknown community code \"XYZ\" (codes are matched exactly, case counting)"},
        {"code in the wrong case", good + "ATLAS, RUE\tMCM\t48\tF-15\n",
         "index.tsv:4: unknown community code \"MCM\" (codes are matched exactly, case counting)"},
        {"code with a space", good + "ATLAS, RUE\tM \t48\tF-15\n",
         "index.tsv:4: unknown community code \"M \" (codes are matched exactly, case counting)"},
        {"no records", "# only a comment\n\n", "index.tsv: the street index holds no records"},
    };
    for (const BadFile& bad : cases) {
        const GeneratorRun run = Generate(bad.text);
        EXPECT_EQ(run.status, 1) << bad.what;
        EXPECT_EQ(run.errors, bad.message + "\n") << bad.what;
        EXPECT_FALSE(run.output_exists) << bad.what << ": a stale output was left behind";
    }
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
    while (std::getline(fixture, line)) {
        const indexgen::IndexLine parsed = indexgen::parse_index_line(line);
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
