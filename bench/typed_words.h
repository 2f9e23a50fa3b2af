// What the loose-search benchmarks share: the number of records in the
// index, and the words they type, as people type them: those of the first
// name past the middle of the index with three words, the first of five
// letters or more.
#pragma once

#include <string>
#include <vector>

#include "data/ascii.h"
#include "data/gazetteer.h"

namespace bench {

inline int record_count() {
    int count = 0;
    while (streets[count][STREET_NAME] != nullptr) {
        ++count;
    }
    return count;
}

inline std::vector<std::string> name_words(const std::string& name) {
    std::vector<std::string> words(1);
    for (const char c : name) {
        if (ruvalis::ascii_is_alnum(static_cast<unsigned char>(c))) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

inline std::vector<std::string> typed_words(int records) {
    for (int record = records / 2; record < records; ++record) {
        std::vector<std::string> words = name_words(streets[record][STREET_NAME]);
        if (words.size() >= 3 && words[0].size() >= 5) {
            return words;
        }
    }
    return {"ATLAS", "RUE", "DE"};  // an index without such a name
}

}  // namespace bench
