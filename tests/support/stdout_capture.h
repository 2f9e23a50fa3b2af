// Captures what the code under test writes to standard output, at the level
// of the file descriptor, so printf and anything else are both seen.
#pragma once

#include <string>

class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Everything written since the capture began.
    std::string Text();

private:
    int m_saved;
    int m_file;
};
