// Compiles the street index data file into the C++ source of the `streets`
// table. A file with an error stops the build and leaves no output behind,
// so a bad index never yields a program: the first errors are shown as
// "FILE:LINE:COLUMN: error: message", with how many there are in all, and
// ruvalis-index check, which reads the file through the same checker, lists
// every one.
//
// Usage: generate-index [--table NAME] INDEX.tsv OUTPUT.cpp
// The table is named `streets` unless --table names another, as the tests do
// for their made-up fixture indexes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/gazetteer.h"
#include "tools/index/index_check.h"

namespace {

struct Record {
    std::string fields[4];
};

// Enough to see what kind of trouble a file has; the checker shows the rest.
constexpr int ERRORS_SHOWN = 20;

void ReportErrors(const std::string& input_name, const indexgen::IndexChecker& checker) {
    int shown = 0;
    for (const indexgen::Problem& problem : checker.problems()) {
        if (indexgen::is_error(problem.fault) && shown < ERRORS_SHOWN) {
            std::cerr << indexgen::format_problem(input_name, problem) << '\n';
            ++shown;
        }
    }
    const long errors = checker.summary().errors();
    std::cerr << "generate-index: " << errors << (errors == 1 ? " error" : " errors") << " in "
              << input_name;
    if (errors > shown) {
        std::cerr << ", the first " << shown << " shown";
    }
    std::cerr << "; no index is compiled from a file with an error. `ruvalis-index check "
              << input_name << "` lists every problem.\n";
}

void write_field(std::ostream& out, const std::string& field, bool may_be_null) {
    if (may_be_null && field.empty()) {
        out << "nullptr";
    } else {
        out << '"' << indexgen::escape_for_cpp(field) << '"';
    }
}

void write_source(std::ostream& out, const std::string& source_name, const std::string& table,
                  const std::vector<Record>& records) {
    out << "// Generated from " << source_name << " by generate-index; do not edit.\n"
        << "// " << records.size() << " records, in the order of the data file.\n"
        << "#include \"data/gazetteer.h\"\n\n"
        << "extern const char* const " << table << "[][STREET_FIELDS];\n"
        << "const char* const " << table << "[][STREET_FIELDS] = {\n";
    for (const Record& record : records) {
        out << "    {";
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                out << ", ";
            }
            write_field(out, record.fields[i], i == STREET_GRID);
        }
        out << "},\n";
    }
    out << "    {nullptr, nullptr, nullptr, nullptr},\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string table = "streets";
    if (argc == 5 && std::string(argv[1]) == "--table") {
        table = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc != 3) {
        std::cerr << "usage: generate-index [--table NAME] INDEX.tsv OUTPUT.cpp\n";
        return 2;
    }
    const std::string input_name = argv[1];
    const std::string output_name = argv[2];
    std::remove(output_name.c_str());

    std::ifstream input(input_name, std::ios::binary);
    if (!input) {
        std::cerr << input_name << ": cannot open the street index\n";
        return 1;
    }
    indexgen::IndexChecker checker;
    std::vector<Record> records;
    std::string line;
    while (std::getline(input, line)) {
        const indexgen::IndexLine read = checker.read_line(line);
        if (read.kind == indexgen::IndexLine::RECORD) {
            Record record;
            for (int i = 0; i < 4; ++i) {
                record.fields[i] = std::string(read.fields[i]);
            }
            records.push_back(std::move(record));
        }
    }
    checker.finish();
    if (!checker.accepted()) {
        ReportErrors(input_name, checker);
        return 1;
    }

    std::ostringstream source;
    write_source(source, input_name, table, records);
    const std::string temporary = output_name + ".tmp";
    {
        std::ofstream output(temporary, std::ios::binary);
        output << source.str();
        if (!output.flush()) {
            std::cerr << temporary << ": cannot write the generated table\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output_name.c_str()) != 0) {
        std::cerr << output_name << ": cannot write the generated table\n";
        return 1;
    }
    std::cout << "generate-index: " << records.size() << " records compiled from " << input_name
              << '\n';
    return 0;
}
