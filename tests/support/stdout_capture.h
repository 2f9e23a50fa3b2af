// Captures what the code under test writes to standard output, at the level
// of the file descriptor, so printf and anything else are both seen.
#pragma once

#include <functional>
#include <string>

// Runs the action and answers what it wrote to standard output. Assertions
// belong after the call: while it runs, a failure message would be captured.
std::string PrintedBy(const std::function<void()>& action);
