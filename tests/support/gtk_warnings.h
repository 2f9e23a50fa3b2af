// What GTK warns about while a test runs: the warnings and critical
// warnings it would otherwise write to standard error.
#pragma once

#include <string>

// Collects GTK's warnings from its construction to its destruction, in
// place of writing them to standard error.
class ToolkitWarnings {
public:
    ToolkitWarnings();
    ~ToolkitWarnings();
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;

    // Each warning on a line of its own; empty when there was none.
    const std::string& Text() const { return m_text; }

private:
    unsigned m_handler;
    std::string m_text;
};
