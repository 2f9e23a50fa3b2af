/*
 * Turns toolkit assertion failures into single lines on standard error.
 * WriteAssertionsToStandardError installs WriteAssertionLine as the handler; each failure passes
 * through AssertionLine, which unquotes the condition and flattens line breaks.
 */
#include "app/Assertions.h"

#include <wx/debug.h>

#include <cstdio>

namespace {

// The toolkit's checks that return (wxCHECK_RET and the like) quote the
// condition they pass on; the others do not.
wxString Unquoted(const wxString& condition) {
    // A condition of "x > 0" in quotes becomes x > 0; the length test leaves a lone quote as it
    // is.
    if (condition.length() >= 2 && condition.StartsWith("\"") && condition.EndsWith("\"")) {
        return condition.Mid(1, condition.length() - 2);
    }
    return condition;
}

void WriteAssertionLine(const wxString& file, int line, const wxString& function,
                        const wxString& condition, const wxString& message) {
    const wxString text = AssertionLine(file, line, function, condition, message) + "\n";
    std::fputs(text.utf8_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

wxString AssertionLine(const wxString& file, int line, const wxString& function,
                       const wxString& condition, const wxString& message) {
    wxString text =
        wxString::Format("%s:%d: %s: %s: %s", file, line, function, Unquoted(condition), message);
    // Carriage returns and newlines become spaces, so "a\nb" prints as "a b".
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    return text;
}

void WriteAssertionsToStandardError() {
    wxSetAssertHandler(WriteAssertionLine);
}
