// The tuned compare agrees with the plain reference rule: on every name of
// the shipped index and on many made-up names built from the characters
// the rule looks at, for every type, several directions and texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "compare.h"
#include "reference_compare.h"

namespace {

const char* const directions[] = {"", "N", "S", "E", "O", "n", "x", ".", " ", "EST"};

void ExpectAgreement(const std::string& name, const std::string& text) {
    for (int type = -2; type < 17; ++type) {
        for (const char* direction : directions) {
            ASSERT_EQ(ruvalis::compare(name.c_str(), text.c_str(), type, direction),
                      reference::compare(name.c_str(), text.c_str(), type, direction))
                << "name \"" << name << "\" text '" << text << "' type " << type << " direction \""
                << direction << '"';
        }
    }
}

TEST(CompareReference, AgreesOnTheShippedIndex) {
    for (int row = 0; streets[row][STREET_NAME] != nullptr; ++row) {
        const std::string name = streets[row][STREET_NAME];
        for (const std::string& text : {std::string(), name.substr(0, 1), name, name + "x"}) {
            ExpectAgreement(name, text);
        }
    }
}

TEST(CompareReference, AgreesOnMadeUpNames) {
    // Endings and pieces the rule reads: type words and their look-alikes,
    // direction suffixes, separators, and characters around word boundaries.
    const std::vector<std::string> pieces = {
        "A",    "V",    "AV",       "AVE",  "AVENUE", "RD", "ROAD", "BOULEVARD", "BLVD", "LN",
        "LANE", "PARK", "PARKLANE", "VOIE", "ST",     "CH", "PL",   "THE ",      "RUE",  "E",
        "N",    "O",    "S",        " ",    ".",      "..", ",",    "-",         "'",    "1",
        "9e",   "av",   "rd",       "Ln",   "x",      "T",  "HE",   "\xC9",      "/",    "0",
    };
    std::uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>(state >> 33);
    };
    for (int i = 0; i < 4000; ++i) {
        std::string name;
        const std::size_t parts = next() % 6;
        for (std::size_t p = 0; p < parts; ++p) {
            name += pieces[next() % pieces.size()];
        }
        const std::string text = name.substr(0, next() % (name.size() + 2));
        ExpectAgreement(name, text);
        ExpectAgreement(name, "");
    }
}

}  // namespace
