// Entry point of the in-process window tests: the toolkit is started with the
// program's own application object but without its OnInit, so each test
// builds the windows it needs.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include "app/Assertions.h"
#include "app/Ruvalis.h"
#include "tests/support/english_locale.h"

namespace {

// An assertion fails the test that made it, with the line the program writes.
void FailTest(const wxString& file, int line, const wxString& function, const wxString& condition,
              const wxString& message) {
    ADD_FAILURE() << AssertionLine(file, line, function, condition, message).utf8_string();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Before the toolkit reads the locale; the translation tests choose
    // their languages themselves.
    UseEnglishLocale();
    wxApp::SetInstance(new StreetApp());
    wxSetAssertHandler(FailTest);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "window tests: the toolkit did not start (no display?)\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
