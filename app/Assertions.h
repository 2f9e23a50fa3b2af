// What the program does when the toolkit's checks of its own use fail.
#pragma once

#include <wx/string.h>

// The line an assertion writes to standard error:
// "file:line: function: condition: message", on one line whatever the
// message holds.
wxString AssertionLine(const wxString& file, int line, const wxString& function,
                       const wxString& condition, const wxString& message);

// From here on, every assertion writes its line to standard error and the
// program goes on: no dialog (its "Stop" would end the program), no trap.
// Debian's toolkit keeps its assertions in release builds too.
void WriteAssertionsToStandardError();
