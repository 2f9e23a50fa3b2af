// The application icon's XPM form: 48 x 48, 361 opaque colours, 2 characters
// a pixel, 410 strings in all.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <string>

#include "app/generated/glass_xpm.inc"

namespace {

TEST(Icon, XpmHeaderColoursAndRows) {
    ASSERT_EQ(sizeof Glass_xpm / sizeof Glass_xpm[0], 410u);
    EXPECT_STREQ(Glass_xpm[0], "48 48 361 2");
    const std::regex colour_line("^(..)\tc #[0-9A-F]{6}$");
    std::set<std::string> keys;
    std::set<std::string> colours;
    for (int i = 1; i <= 361; ++i) {
        const std::string line = Glass_xpm[i];
        ASSERT_TRUE(std::regex_match(line, colour_line)) << line;
        EXPECT_TRUE(keys.insert(line.substr(0, 2)).second) << line;
        EXPECT_TRUE(colours.insert(line.substr(5)).second) << line;
    }
    for (int row = 0; row < 48; ++row) {
        const char* pixels = Glass_xpm[362 + row];
        ASSERT_EQ(std::strlen(pixels), 96u) << row;
        for (int x = 0; x < 96; x += 2) {
            EXPECT_TRUE(keys.count(std::string(pixels + x, 2))) << row << "," << x;
        }
    }
    // A white ground behind the glass: the top-right corner pixel.
    const std::string corner(Glass_xpm[362] + 94, 2);
    for (int i = 1; i <= 361; ++i) {
        if (std::string(Glass_xpm[i], 2) == corner) {
            EXPECT_STREQ(Glass_xpm[i] + 3, "c #FFFFFF");
        }
    }
}

}  // namespace
