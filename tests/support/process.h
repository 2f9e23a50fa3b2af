// Running programs from a test through the shell, and reading what they wrote.
#pragma once

#include <string>

// Everything in the file; "" when it cannot be read.
std::string ReadFile(const std::string& path);

// The exit status of a shell command line, or -1 when it did not exit.
int RunShell(const std::string& command);
