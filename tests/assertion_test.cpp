// The line a failed assertion writes, whatever the toolkit hands over.
#include <gtest/gtest.h>

#include "app/Assertions.h"

namespace {

struct AssertionCase {
    const char* condition;
    const char* message;
    const char* line;
};

TEST(Assertion, IsOneLine) {
    // The checks that return quote their condition; a message may hold line breaks.
    const AssertionCase cases[] = {
        {"row < rows", "invalid row", "grid.cpp:12: GetRowSize: row < rows: invalid row"},
        {"\"row < rows\"", "invalid row", "grid.cpp:12: GetRowSize: row < rows: invalid row"},
        {"\"Assert failure\"", "", "grid.cpp:12: GetRowSize: Assert failure: "},
        {"\"", "two\nlines\r\n", "grid.cpp:12: GetRowSize: \": two lines  "},
    };
    for (const AssertionCase& c : cases) {
        EXPECT_EQ(AssertionLine("grid.cpp", 12, "GetRowSize", c.condition, c.message).utf8_string(),
                  c.line)
            << c.condition;
    }
}

}  // namespace
