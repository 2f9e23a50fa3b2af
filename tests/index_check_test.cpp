// ruvalis-index check as whoever holds an index file runs it: the lines each
// fault gives, a file with every fault at once, the figures of the sample and
// of the made-up full-size index, the exit statuses, and the French.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/english_locale.h"
#include "tests/support/process.h"

namespace {

using Arguments = std::vector<std::string>;

// Runs UseEnglishLocale once before any test, so the English wording in the tables below holds
// whatever locale the machine running the tests has; only SpeaksFrenchUnderAFrenchLocale asks for
// another locale, through the child's environment.
class EnglishLocale : public testing::Environment {
    void SetUp() override { UseEnglishLocale(); }
};
// AddGlobalTestEnvironment takes ownership of the environment it is given. Keeping the returned
// pointer in a namespace-scope constant makes the registration happen during static
// initialisation, before main runs any test.
testing::Environment* const english = testing::AddGlobalTestEnvironment(new EnglishLocale);

// Builds environment entries for the child process. LOCPATH points at the tests' own compiled
// locales and LANG picks the locale. LC_ALL, LC_MESSAGES and LANGUAGE are set empty, and POSIX
// treats an empty LC_ variable as unset, so LANG alone decides the language.
std::vector<std::string> InLocale(const std::string& locale) {
    return {"LOCPATH=" TEST_LOCALES, "LANG=" + locale, "LC_ALL=", "LC_MESSAGES=", "LANGUAGE="};
}

// The output with every FOLDER/ taken out, so that a file is named as in the
// tests' tables.
std::string WithoutFolder(std::string text, const std::string& folder) {
    // Each search starts again from the beginning, and each erase takes out the folder with its
    // slash. For example, with folder "/fx", "/fx/commas.tsv:3:9" becomes "commas.tsv:3:9". Text
    // that never names the folder comes back unchanged.
    for (std::size_t at; (at = text.find(folder + "/")) != std::string::npos;) {
        text.erase(at, folder.size() + 1);
    }
    return text;
}

// Runs "ruvalis-index check" with the given arguments, an empty standard input and the optional
// environment. Only the standard output loses the fixtures folder; err is returned as the program
// wrote it.
ProcessResult Check(const Arguments& arguments, const std::vector<std::string>& environment = {}) {
    Arguments argv = {RUVALIS_INDEX_PROGRAM, "check"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ProcessResult result = RunProgram(argv, "", environment);
    result.out = WithoutFolder(result.out, INDEX_CHECK_FIXTURES);
    return result;
}

// Options go before the file path, so CheckFixture("commas.tsv", {"-q"}) runs "check -q" on the
// commas.tsv file in the fixtures folder.
ProcessResult CheckFixture(const std::string& name, const Arguments& options = {},
                           const std::vector<std::string>& environment = {}) {
    Arguments arguments = options;
    arguments.push_back(std::string(INDEX_CHECK_FIXTURES) + "/" + name);
    return Check(arguments, environment);
}

// The lines before the summary.
std::string ProblemLines(const std::string& out) {
    // When the output has no "Summary of " line, find gives npos and substr keeps the whole
    // output.
    return out.substr(0, out.find("Summary of "));
}

TEST(IndexCheck, EachFaultGivesItsLines) {
    const struct {
        const char* fixture;
        std::string lines;
    } cases[] = {
        {"commas.tsv",
         "commas.tsv:3:9: error: fields are separated by commas; the index wants one tab between "
         "fields\n"
         "commas.tsv:4:8: error: fields are separated by commas; the index wants one tab between "
         "fields\n"},
        {"semicolons.tsv",
         "semicolons.tsv:3:14: error: fields are separated by semicolons; the index wants one tab "
         "between fields\n"},
        {"byte-order-mark.tsv",
         "byte-order-mark.tsv:1:1: error: byte-order mark (bytes EF BB BF) at the start of the "
         "file; the index wants plain text without one\n"},
        {"windows-line-ends.tsv",
         "windows-line-ends.tsv:3:24: error: carriage return at the end of the line: the file has "
         "Windows line ends (CR LF); the index wants a line feed alone\n"
         "windows-line-ends.tsv:4:1: error: carriage return at the end of the line: the file has "
         "Windows line ends (CR LF); the index wants a line feed alone\n"
         "windows-line-ends.tsv:5:29: error: carriage return at the end of the line: the file has "
         "Windows line ends (CR LF); the index wants a line feed alone\n"},
        {"accent-utf-8.tsv",
         "accent-utf-8.tsv:3:1: error: accented letter \u00C9 in UTF-8 (bytes C3 89); the index "
         "writes it without its accent: E\n"
         "accent-utf-8.tsv:4:2: error: accented letter \u00E8 in UTF-8 (bytes C3 A8); the index "
         "writes it without its accent: e\n"},
        {"accent-windows-1252.tsv",
         "accent-windows-1252.tsv:3:1: error: accented letter \u00C9 in Windows-1252 (byte C9); "
         "the index writes it without its accent: E\n"
         "accent-windows-1252.tsv:4:1: error: accented letter \u00C7 in Windows-1252 (byte C7); "
         "the index writes it without its accent: C\n"},
        {"other-non-ascii.tsv",
         "other-non-ascii.tsv:3:2: error: U+2019 in UTF-8 (bytes E2 80 99) is not 7-bit ASCII; "
         "the index writes \"'\"\n"
         "other-non-ascii.tsv:4:17: error: U+00A0 in Windows-1252 (byte A0) is not 7-bit ASCII; "
         "the index writes \" \"\n"
         "other-non-ascii.tsv:5:23: error: byte 81 is not 7-bit ASCII, nor a character of UTF-8 "
         "or Windows-1252; the index wants 7-bit ASCII text\n"},
        {"control-character.tsv",
         "control-character.tsv:3:10: error: control character 0x01; the index wants printable "
         "text, with a tab only between fields\n"
         "control-character.tsv:4:29: error: control character 0x7F; the index wants printable "
         "text, with a tab only between fields\n"},
        {"field-count.tsv",
         "field-count.tsv:3:19: error: found 3 fields; the index wants 4, separated by single "
         "tabs: street name, community code, page, grid reference\n"
         "field-count.tsv:4:29: error: found 5 fields; the index wants 4, separated by single "
         "tabs: street name, community code, page, grid reference\n"
         "field-count.tsv:5:29: error: no tab in the line; the index wants 4 fields separated by "
         "single tabs: street name, community code, page, grid reference\n"},
        {"empty-field.tsv",
         "empty-field.tsv:3:1: error: empty street name; the index wants the name there (only "
         "the grid reference may be empty)\n"
         "empty-field.tsv:4:19: error: empty community code; the index wants a code there (only "
         "the grid reference may be empty)\n"
         "empty-field.tsv:5:22: error: empty page; the index wants the page there (only the grid "
         "reference may be empty)\n"},
        {"community-name.tsv",
         "community-name.tsv:3:15: error: Montreal is the name of community M: write its code\n"
         "community-name.tsv:4:19: error: Westmount is the name of community WE: write its code\n"
         "community-name.tsv:5:20: error: Montr\u00E9al is the name of community M: write its "
         "code\n"
         "community-name.tsv:5:25: error: accented letter \u00E9 in UTF-8 (bytes C3 A9); the "
         "index writes it without its accent: e\n"},
        {"unknown-code.tsv",
         "unknown-code.tsv:3:15: error: unknown community code \"XYZ\"; the index wants one of "
         "the codes that ruvalis-lookup --help lists\n"
         "unknown-code.tsv:4:19: error: unknown community code \"MCM\"; codes are matched "
         "exactly, case counting: write McM\n"
         "unknown-code.tsv:5:19: error: unknown community code \"WE \"; the index wants one of "
         "the codes that ruvalis-lookup --help lists\n"},
        {"no-records.tsv",
         "no-records.tsv: error: the file holds no records; the index wants one record a line\n"},
        {"duplicate.tsv",
         "duplicate.tsv:4:1: warning: the same four fields as line 3; the index stores this "
         "record 2 times\n"
         "duplicate.tsv:6:1: warning: the same four fields as line 5; the index stores this "
         "record 3 times\n"},
        {"order-break.tsv",
         "order-break.tsv:5:1: warning: \"COLIBRI, BOUL. DU\" comes after \"ZEPHYR, RUE DU\" "
         "(line 4), against the atlas's order\n"
         "order-break.tsv:7:1: warning: \"COLIBRI-BLANC, RUE\" comes after \"COLIBRI, BOUL. DU\" "
         "(line 6), against the atlas's order\n"
         "order-break.tsv:8:1: warning: \"COLIBRI BLANC, RUE\" comes after \"COLIBRI-BLANC, RUE\" "
         "(line 7), against the atlas's order\n"},
        {"no-grid.tsv",
         "no-grid.tsv:4:46: warning: no grid reference; the build keeps the record, with an empty "
         "grid reference\n"},
    };
    // The expected status follows from the table itself: 1 when any line is an error, otherwise 0.
    // So duplicate.tsv, order-break.tsv and no-grid.tsv, which give only warnings, must exit 0.
    // Problems go to standard output, so err must stay empty.
    for (const auto& c : cases) {
        const ProcessResult result = CheckFixture(c.fixture);
        EXPECT_EQ(ProblemLines(result.out), c.lines) << c.fixture;
        const bool errors = c.lines.find(": error: ") != std::string::npos;
        EXPECT_EQ(result.status, errors ? 1 : 0) << c.fixture;
        EXPECT_EQ(result.err, "") << c.fixture;
    }
}

// Compares the whole output, summary included, so each fault must be reported exactly once and
// counted under its kind.
TEST(IndexCheck, EveryFaultAtOnceIsReportedOnceEach) {
    const ProcessResult result = CheckFixture("every-fault.tsv");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.out,
        "every-fault.tsv:1:1: error: byte-order mark (bytes EF BB BF) at the start of the file; "
        "the index wants plain text without one\n"
        "every-fault.tsv:3:24: error: carriage return at the end of the line: the file has "
        "Windows line ends (CR LF); the index wants a line feed alone\n"
        "every-fault.tsv:4:2: error: accented letter \u00C9 in UTF-8 (bytes C3 89); the index "
        "writes it without its accent: E\n"
        "every-fault.tsv:5:2: error: accented letter \u00C9 in Windows-1252 (byte C9); the index "
        "writes it without its accent: E\n"
        "every-fault.tsv:6:7: error: U+2019 in UTF-8 (bytes E2 80 99) is not 7-bit ASCII; the "
        "index writes \"'\"\n"
        "every-fault.tsv:7:11: error: control character 0x01; the index wants printable text, "
        "with a tab only between fields\n"
        "every-fault.tsv:8:7: error: fields are separated by commas; the index wants one tab "
        "between fields\n"
        "every-fault.tsv:9:18: error: found 3 fields; the index wants 4, separated by single "
        "tabs: street name, community code, page, grid reference\n"
        "every-fault.tsv:10:12: error: empty community code; the index wants a code there (only "
        "the grid reference may be empty)\n"
        "every-fault.tsv:11:11: error: Montreal is the name of community M: write its code\n"
        "every-fault.tsv:12:13: error: unknown community code \"XYZ\"; the index wants one of the "
        "codes that ruvalis-lookup --help lists\n"
        "every-fault.tsv:14:1: warning: the same four fields as line 13; the index stores this "
        "record 2 times\n"
        "every-fault.tsv:15:18: warning: no grid reference; the build keeps the record, with an "
        "empty grid reference\n"
        "every-fault.tsv:17:1: warning: \"LINOTTE, RUE\" comes after \"MOUETTE, RUE\" (line 16), "
        "against the atlas's order\n"
        "every-fault.tsv:18:13: error: unknown community code \"MCM\"; codes are matched "
        "exactly, case counting: write McM\n"
        "Summary of every-fault.tsv:\n"
        "  records: 16\n"
        "  communities used: 1 of 80\n"
        "  records without a grid reference: 1\n"
        "  records stored more than once: 1, with 1 extra copies\n"
        "  breaks in the atlas's order: 1\n"
        "  errors: 12\n"
        "    byte-order mark: 1\n"
        "    Windows line end: 1\n"
        "    accented letter: 2\n"
        "    other byte outside 7-bit ASCII: 1\n"
        "    control character: 1\n"
        "    commas or semicolons between fields: 1\n"
        "    wrong number of fields: 1\n"
        "    empty field: 1\n"
        "    community name for its code: 1\n"
        "    unknown community code: 2\n"
        "  warnings: 3\n"
        "    record stored more than once: 1\n"
        "    break in the atlas's order: 1\n"
        "    record without a grid reference: 1\n"
        "The build refuses this file: it has errors.\n");
}

// The build shows the errors the checker shows, word for word.
TEST(IndexCheck, TheBuildReportsTheSameErrors) {
    // The build is given the fixture by its full path, so its messages name the folder until
    // WithoutFolder takes it out.
    const std::string fixture = std::string(INDEX_CHECK_FIXTURES) + "/every-fault.tsv";
    ScratchDirectory scratch;
    const ProcessResult build = RunProgram({GENERATE_INDEX, fixture, scratch / "out.cpp"});
    EXPECT_EQ(build.status, 1);
    // Only the checker's error lines are kept, in their order; warnings and the summary are left
    // out. The build reports only errors. With 12 errors, under its limit of 20 shown, it shows
    // all of them.
    std::istringstream lines(CheckFixture("every-fault.tsv").out);
    std::string errors;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(": error: ") != std::string::npos) {
            errors += line + "\n";
        }
    }
    const std::string built = WithoutFolder(build.err, INDEX_CHECK_FIXTURES);
    // The build's standard error, up to its closing "generate-index: " line, must equal the
    // checker's error lines byte for byte.
    EXPECT_EQ(built.substr(0, built.find("generate-index: ")), errors);
}

// MADE-UP TEST DATA: the same record n times over, each line ending in CR LF.
std::string WindowsLines(int n) {
    // Each line puts its carriage return at column 24: "ALBATROS, RUE" takes 13 columns, the tabs
    // and the fields M, 48 and F-15 reach column 23, then comes the CR. The 25 identical records
    // also make a duplicate warning.
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "ALBATROS, RUE\tM\t48\tF-15\r\n";
    }
    return text;
}

TEST(IndexCheck, AfterAFewOfAKindTellsHowManyMore) {
    // Written in binary mode, so the CR LF line ends reach the file unchanged on any platform.
    ScratchDirectory scratch;
    std::ofstream(scratch / "crlf.tsv", std::ios::binary) << WindowsLines(25);
    const ProcessResult shown = Check({scratch / "crlf.tsv"});
    // Check takes out only the fixtures folder, so the scratch folder is taken out here to get
    // bare "crlf.tsv" names.
    const std::string lines = WithoutFolder(ProblemLines(shown.out), scratch.path());
    EXPECT_EQ(lines.find("crlf.tsv:11:"), std::string::npos) << lines;
    EXPECT_NE(lines.find("crlf.tsv:10:24: error: carriage return"), std::string::npos) << lines;
    // The first copy's duplicates: 24 extra copies of one record, one warning.
    EXPECT_NE(lines.find("crlf.tsv:2:1: warning: the same four fields as line 1; the index "
                         "stores this record 25 times\n"),
              std::string::npos)
        << lines;
    // The note counts what was held back: 25 errors minus the 10 shown gives 15. The duplicate
    // warning is of another kind and is shown in full.
    EXPECT_NE(lines.find("crlf.tsv: note: 15 more of this kind (Windows line end) not shown; "
                         "--all shows every one\n"),
              std::string::npos)
        << lines;
    const ProcessResult all = Check({"--all", scratch / "crlf.tsv"});
    EXPECT_NE(all.out.find("crlf.tsv:25:24: error: carriage return"), std::string::npos);
    EXPECT_EQ(all.out.find("more of this kind"), std::string::npos);
}

// Figures known by other means (sort | uniq -c, cut | sort -u) for the two
// indexes the project has.
TEST(IndexCheck, TheSampleAndTheMadeUpFullSizeIndexHaveTheirKnownFigures) {
    ScratchDirectory scratch;
    // The made-up full-size index is written into the scratch folder first; the figures below mean
    // nothing if it could not be made.
    ASSERT_EQ(RunProgram({MAKE_FULL_SIZE_INDEX, scratch / "full-size-index.tsv"}).status, 0);
    // Each case is a file and the summary it must give. In both cases the warnings count records,
    // not copies. The sample has 2 repeated records with 3 extra copies, so one record appears
    // three times, and that gives 2 warnings. The full-size index has 36 repeated records and 37
    // extra copies, so 36 warnings plus 1 for the missing grid reference makes 37.
    const struct {
        std::string file;
        std::string summary;
    } cases[] = {
        {SAMPLE_INDEX,
         "  records: 38\n"
         "  communities used: 18 of 80\n"
         "  records without a grid reference: 1\n"
         "  records stored more than once: 2, with 3 extra copies\n"
         "  breaks in the atlas's order: 0\n"
         "  errors: 0\n"
         "  warnings: 3\n"
         "    record stored more than once: 2\n"
         "    record without a grid reference: 1\n"},
        {scratch / "full-size-index.tsv",
         "  records: 24066\n"
         "  communities used: 80 of 80\n"
         "  records without a grid reference: 1\n"
         "  records stored more than once: 36, with 37 extra copies\n"
         "  breaks in the atlas's order: 0\n"
         "  errors: 0\n"
         "  warnings: 37\n"
         "    record stored more than once: 36\n"
         "    record without a grid reference: 1\n"},
    };
    for (const auto& c : cases) {
        // --quiet leaves out the problem lines, so the output is only the summary, headed by the
        // file's name exactly as it was passed. A file with warnings and no errors still exits 0.
        const ProcessResult result = Check({"--quiet", c.file});
        EXPECT_EQ(result.status, 0) << c.file;
        EXPECT_EQ(result.out,
                  "Summary of " + c.file + ":\n" + c.summary + "The build accepts this file.\n")
            << c.file;
    }
}

// --communities adds a table after the "communities used" line. Each row holds the code, the name
// and a count aligned to the right.
TEST(IndexCheck, ListsTheRecordsOfEachCommunityOnRequest) {
    const ProcessResult result = Check({"--quiet", "--communities", SAMPLE_INDEX});
    EXPECT_NE(result.out.find("  communities used: 18 of 80\n  records by community:\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\n    M    Montreal                             13\n"),
              std::string::npos)
        << result.out;
    // A community with no records in the file is still listed, as Sainte-Martine is with 0.
    EXPECT_NE(result.out.find("\n    SM   Sainte-Martine                        0\n"),
              std::string::npos)
        << result.out;
}

// Each row gives a full command line, its exit status and its exact standard error. The status is
// 0 when the build would accept the file, even with warnings or for --help. It is 1 when the file
// has errors, with or without -q, and no-records.tsv counts as an error. It is 2 for a missing
// command, an unknown command or option, the wrong number of files, or a file that cannot be read;
// then one line goes to standard error.
TEST(IndexCheck, ExitsZeroWhenTheBuildWouldAcceptOneWhenNotTwoOnABadArgument) {
    const std::string fixtures = INDEX_CHECK_FIXTURES;
    const struct {
        Arguments argv;
        int status;
        std::string err;
    } cases[] = {
        {{RUVALIS_INDEX_PROGRAM, "check", SAMPLE_INDEX}, 0, ""},
        {{RUVALIS_INDEX_PROGRAM, "check", fixtures + "/duplicate.tsv"}, 0, ""},
        {{RUVALIS_INDEX_PROGRAM, "check", "-q", fixtures + "/commas.tsv"}, 1, ""},
        {{RUVALIS_INDEX_PROGRAM, "check", fixtures + "/no-records.tsv"}, 1, ""},
        {{RUVALIS_INDEX_PROGRAM, "--help"}, 0, ""},
        {{RUVALIS_INDEX_PROGRAM}, 2, "ruvalis-index: no command; see ruvalis-index --help\n"},
        {{RUVALIS_INDEX_PROGRAM, "mend", SAMPLE_INDEX},
         2,
         "ruvalis-index: unknown command 'mend'; see ruvalis-index --help\n"},
        {{RUVALIS_INDEX_PROGRAM, "check"},
         2,
         "ruvalis-index: check takes one FILE; see ruvalis-index --help\n"},
        {{RUVALIS_INDEX_PROGRAM, "check", SAMPLE_INDEX, SAMPLE_INDEX},
         2,
         "ruvalis-index: check takes one FILE; see ruvalis-index --help\n"},
        {{RUVALIS_INDEX_PROGRAM, "check", "--colour", SAMPLE_INDEX},
         2,
         "ruvalis-index: unknown option '--colour'; see ruvalis-index --help\n"},
        {{RUVALIS_INDEX_PROGRAM, "check", fixtures + "/none.tsv"},
         2,
         "ruvalis-index: cannot read " + fixtures + "/none.tsv: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        // Runs the program directly rather than through Check, because some rows have no "check"
        // at all. c.argv.back() names the row when it fails.
        const ProcessResult result = RunProgram(c.argv);
        EXPECT_EQ(result.status, c.status) << c.argv.back();
        EXPECT_EQ(result.err, c.err) << c.argv.back();
    }
}

TEST(IndexCheck, SaysItsVersion) {
    const ProcessResult result = RunProgram({RUVALIS_INDEX_PROGRAM, "--version"});
    EXPECT_EQ(result.status, 0);
    // RUVALIS_VERSION is a string literal joined to the text at compile time.
    EXPECT_EQ(result.out, "ruvalis-index " RUVALIS_VERSION "\n");
}

// Under a French locale the messages are French, in UTF-8 whatever the
// locale's own character set; the file's text stays as it is.
TEST(IndexCheck, SpeaksFrenchUnderAFrenchLocale) {
    // The two locales use different character sets, UTF-8 and ISO-8859-1, yet the expected lines
    // are UTF-8 in both. The French text uses a non-breaking space before colons and guillemet
    // contents, and a narrow non-breaking space before the semicolon. Quoted text from the file,
    // such as Montreal and the street names, stays as the file has it.
    for (const std::string locale : {"fr_CA.UTF-8", "fr_FR.ISO-8859-1"}) {
        const ProcessResult result = CheckFixture("every-fault.tsv", {}, InLocale(locale));
        EXPECT_EQ(result.status, 1) << locale;
        for (const char* line : {
                 "every-fault.tsv:4:2: erreur\u00A0: lettre accentu\u00E9e \u00C9 en UTF-8 "
                 "(octets C3 89)\u202F; le r\u00E9pertoire l\u2019\u00E9crit sans accent\u00A0: "
                 "E\n",
                 "every-fault.tsv:11:11: erreur\u00A0: Montreal est le nom de la "
                 "municipalit\u00E9 M\u00A0: \u00E9crivez son code\n",
                 "every-fault.tsv:17:1: avertissement\u00A0: \u00AB\u00A0LINOTTE, RUE\u00A0\u00BB "
                 "vient apr\u00E8s \u00AB\u00A0MOUETTE, RUE\u00A0\u00BB (ligne 16), contre "
                 "l\u2019ordre de l\u2019atlas\n",
                 "  enregistrements\u00A0: 16\n",
                 "La compilation refuse ce fichier\u00A0: il contient des erreurs.\n",
             }) {
            // Looks for each expected line anywhere in the output, so the test checks samples of
            // the French wording rather than the whole report.
            EXPECT_NE(result.out.find(line), std::string::npos) << locale << ": " << line;
        }
    }
}

}  // namespace
