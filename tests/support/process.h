// Running programs from a test, with no shell in between, and the scratch
// directories they write into.
#pragma once

#include <string>
#include <vector>

// Everything in the file; "" when it cannot be read.
std::string ReadFile(const std::string& path);

struct ProcessResult {
    int status;  // the exit status, or -1 when the program did not exit
    std::string out;
    std::string err;
};

// Runs argv[0] with the arguments as given, its standard output and error
// captured. With `out_path`, standard output goes to that file instead (such
// as /dev/full) and is not read back. `environment` holds NAME=VALUE
// settings that replace or add to the test's own environment.
ProcessResult RunProgram(const std::vector<std::string>& argv, const std::string& out_path = "",
                         const std::vector<std::string>& environment = {});

// A fresh directory of its own, removed with everything in it at the end of
// its scope; two tests run at once never share one.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
