// Checking a whole street index data file, as the build reads it: every
// problem of every line, the records stored more than once, the breaks in
// the atlas's order, and the figures that show whether it is the whole index.
// The build and ruvalis-index both read the file through this one checker,
// so that the two can never disagree.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/index/index_line.h"

namespace indexgen {

struct IndexSummary {
    long records = 0;                 // lines that are meant as records
    std::vector<long> per_community;  // records by row of `communities`
    long extra_copies = 0;            // copies beyond the first of each duplicated record
    std::array<long, FAULT_KINDS> by_fault{};

    long count(Fault fault) const { return by_fault[static_cast<int>(fault)]; }
    long errors() const;
    long warnings() const;
    int communities_used() const;
};

class IndexChecker {
public:
    IndexChecker();

    // Reads the next line, given without its line feed. The fields of a
    // RECORD are views into the line.
    IndexLine read_line(std::string_view line);

    // After the last line: the checks of the file as a whole.
    void finish();

    // After finish: every problem, in the order of the file.
    const std::vector<Problem>& problems() const { return m_problems; }
    const IndexSummary& summary() const { return m_summary; }
    // True when the build compiles the file.
    bool accepted() const { return m_summary.errors() == 0; }

private:
    struct Copies {
        long first_line;
        long second_line;
        long count;
    };

    void count_record(const IndexLine& record);
    void check_order(std::string_view name);
    void report_copies();

    long m_line = 0;
    std::vector<Problem> m_problems;
    IndexSummary m_summary;
    std::unordered_map<std::string, Copies> m_copies;
    std::string m_previous_name;
    long m_previous_line = 0;
};

}  // namespace indexgen
