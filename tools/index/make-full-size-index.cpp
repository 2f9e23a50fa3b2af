// Writes a MADE-UP street index of 24,066 records, the full index's size, for
// the benchmarks and for running the test suite over an index that size, in the
// index file format, on standard output or into the file named. None of its names, pages or grid
// references are real; it only has the shapes of the atlas's index so that
// matching does realistic work: about 15,400 distinct names in runs of 1 to
// 27, the atlas's community sizes, French and English forms, numbered
// streets with direction suffixes, type words at the ends of names in the
// atlas's proportions, duplicates, and irregular pages and grid references.
// The same output every run: the random numbers come from a fixed seed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ascii.h"
#include "data/atlas_order.h"
#include "data/gazetteer.h"

namespace {

constexpr int RECORDS = 24066;
constexpr int EXTRA_COPIES = 37;
constexpr int DISTINCT_NAMES = 15400;

struct Random {
    std::uint64_t state = 0x52757661'6c697321ull;
    std::uint64_t Next() {  // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives a value in [0, n) by taking the remainder of the next number; n must be greater than
    // zero, since the remainder by zero is undefined.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Turns the top 53 bits into a fraction in [0, 1) by dividing by 2^53, so Chance(0) is never
    // true and Chance(1) always is.
    bool Chance(double p) { return (Next() >> 11) * (1.0 / 9007199254740992.0) < p; }
};

struct Weighted {
    const char* text;
    int weight;
};

// Draws a point below the total weight and subtracts weights in table order until it goes
// negative. With RUE 12351 and AV. 1504, a draw of 13000 leaves 649 after RUE and goes negative at
// AV., so AV. is chosen. The weights must sum to more than zero.
const char* Pick(Random& random, const std::vector<Weighted>& choices) {
    int total = 0;
    for (const Weighted& choice : choices) {
        total += choice.weight;
    }
    int at = random.Below(total);
    for (const Weighted& choice : choices) {
        if ((at -= choice.weight) < 0) {
            return choice.text;
        }
    }
    return choices.back().text;
}

// What follows the comma of a French name, by the atlas's record counts.
const std::vector<Weighted> french_tails = {
    {"RUE", 12351},  {"AV.", 1504},      {"RUE DE", 1386}, {"RUE DES", 1310}, {"RUE DU", 893},
    {"PL.", 887},    {"RUE DE LA", 438}, {"BOUL.", 431},   {"CR.", 255},      {"RUE DE L'", 253},
    {"CH.", 120},    {"CH. DE LA", 58},  {"TSSE", 170},    {"IMP.", 14},      {"AUTOROUTE", 25},
    {"PL. DES", 46}, {"AV. DES", 40},    {"BOUL. DU", 30}, {"MONTEE", 40},    {"RANG", 30},
    {"VOIE", 1},     {"RUE D'", 60},     {"CARRE", 20},    {"PROMENADE", 30}, {"CROISSANT", 12},
};

// The type word of an English name, by the atlas's record counts.
const std::vector<Weighted> english_tails = {
    {"AVE.", 222},    {"RD.", 157},    {"ST.", 67},     {"DR.", 33},   {"BLVD", 7},  {"LANE", 4},
    {"LN.", 4},       {"CIR.", 5},     {"PARK", 2},     {"PK.", 1},    {"RIDGE", 2}, {"PLACE", 1},
    {"CRESCENT", 40}, {"GARDENS", 20}, {"TERRACE", 20}, {"COURT", 30},
};

const char* const syllables[] = {
    "BA",  "BE", "BO",  "BRI", "CA",   "CHA", "CO",  "DA",  "DE",  "DU",  "FA",  "FON", "GA",  "GE",
    "GRA", "HA", "JA",  "JO",  "LA",   "LE",  "LI",  "LOU", "MA",  "ME",  "MI",  "MON", "NA",  "NE",
    "NO",  "PA", "PE",  "PI",  "RA",   "RE",  "RO",  "SA",  "SE",  "SI",  "TA",  "TE",  "TOU", "VA",
    "VE",  "VI", "VIL", "BER", "CHAR", "DES", "GER", "LAU", "MAR", "PAR", "TER", "VER", "AN",  "EL",
    "IN",  "OR", "AU",  "ET",  "ON",   "AR",  "ER",  "IS",  "UR",  "AL",
};
// The three empty entries leave a word without an ending 3 times in 16.
const char* const endings[] = {"",    "",    "",    "T",  "S",    "N",   "L",   "R",
                               "AND", "EAU", "IER", "ON", "ETTE", "INE", "ARD", "ELLE"};

// Builds a word of one to three syllables followed by one ending.
std::string Word(Random& random) {
    std::string word;
    const int count = 1 + random.Below(3);
    for (int i = 0; i < count; ++i) {
        word += syllables[random.Below(sizeof syllables / sizeof syllables[0])];
    }
    return word + endings[random.Below(sizeof endings / sizeof endings[0])];
}

// An ST- or STE- prefix comes first 12% of the time, otherwise D' 4% of the time. A second word
// follows, joined by a hyphen or a space, and EST or OUEST is rarely added.
std::string ProperName(Random& random) {
    std::string name;
    if (random.Chance(0.12)) {
        name = random.Chance(0.5) ? "ST-" : "STE-";
    } else if (random.Chance(0.04)) {
        name = "D'";
    }
    name += Word(random);
    if (random.Chance(0.18)) {
        name += "-" + Word(random);
    } else if (random.Chance(0.06)) {
        name += " " + Word(random);
    }
    if (random.Chance(0.015)) {
        name += random.Chance(0.5) ? " EST" : " OUEST";
    }
    return name;
}

// Numbers run from 1 to 130; 1 takes "ere" or "er" and every other number takes "e". The budget is
// shared across the whole run and is only spent when a direction suffix is added, which caps how
// many are made.
std::string NumberedName(Random& random, int* direction_budget) {
    const int number = 1 + random.Below(130);
    std::string suffix = number == 1 ? (random.Chance(0.5) ? "ere" : "er") : "e";
    std::string name =
        std::to_string(number) + suffix + " " + (random.Chance(0.84) ? "AV." : "RUE");
    if (*direction_budget > 0 && random.Chance(0.13)) {
        --*direction_budget;
        const char* const suffixes[] = {" S.", " E.", " O.", " N.", " N", " S", " E"};
        name += suffixes[random.Below(7)];
    }
    return name;
}

// Out of 1000 draws, 50 make a numbered street, 28 an English name and the rest a French name with
// a comma. One French name in a thousand has no space after its comma.
std::string MakeName(Random& random, int* direction_budget) {
    const int kind = random.Below(1000);
    if (kind < 50) {
        return NumberedName(random, direction_budget);
    }
    if (kind < 78) {
        return ProperName(random) + " " + Pick(random, english_tails);
    }
    const std::string proper = ProperName(random);
    return proper + (random.Chance(0.001) ? "," : ", ") + Pick(random, french_tails);
}

// Fields in the file's column order.
struct Record {
    std::string name, code, page, grid;
};

// Community sizes: the atlas's known ones, the rest shared out by weight.
std::vector<int> CommunityQuotas(Random& random, int total) {
    // These codes get fixed counts, 10,837 records in all; every other community gets a random
    // weight and no fixed count.
    const std::map<std::string, int> known = {
        {"M", 5082}, {"LA", 3000}, {"LGL", 1272}, {"TE", 1203}, {"SM", 3},   {"SAP", 8},
        {"LEM", 13}, {"ID", 15},   {"SE", 15},    {"NDP", 165}, {"LEV", 61},
    };
    std::vector<int> quota;
    std::vector<int> weights;
    int left = total;
    int weight_sum = 0;
    // The communities table ends at a row whose name is null. Each quota's index is its row there,
    // and main relies on that.
    for (int row = 0; communities[row][COMMUNITY_NAME] != nullptr; ++row) {
        const auto found = known.find(communities[row][COMMUNITY_CODE]);
        quota.push_back(found != known.end() ? found->second : 0);
        weights.push_back(found != known.end() ? 0 : 40 + random.Below(360));
        left -= quota.back();
        weight_sum += weights.back();
    }
    int given = 0;
    int last_weighted = 0;
    for (std::size_t i = 0; i < quota.size(); ++i) {
        if (weights[i] > 0) {
            // Integer division rounds down and every share is at least 16, so the shares need not
            // add up to what is left.
            quota[i] = std::max(16, left * weights[i] / weight_sum);
            given += quota[i];
            last_weighted = static_cast<int>(i);
        }
    }
    // The last weighted community takes the difference, so the quotas sum to total: the known
    // counts, plus what was given, plus left minus given.
    quota[last_weighted] += left - given;
    return quota;
}

std::string GridReference(Random& random) {
    static const char columns[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    auto column = [&] { return std::string(1, columns[random.Below(24)]); };
    auto row = [&] { return std::to_string(1 + random.Below(63)); };
    std::string grid = column();
    if (random.Chance(0.1)) {
        grid += "," + column();
    }
    grid += "-" + row();
    if (random.Chance(0.08)) {
        grid += "," + row();
    }
    if (random.Chance(0.02)) {
        grid += random.Chance(0.5) ? ", " : ",";
        grid += column() + "-" + row();
    }
    return grid;
}

// Four codes get a word for their page and a number put before their grid reference. M sometimes
// gets XIII or XII and a " c-v" tail. Otherwise the page is a range "P,Q" with Q above P 3.5% of
// the time, and a single page from 2 to 142 the rest of the time.
void FillPageAndGrid(Random& random, Record* record) {
    static const std::map<std::string, const char*> word_pages = {
        {"NDP", "Perrot"}, {"LEV", "Ville"}, {"ID", "Dorval"}, {"LEM", "Mun"}};
    record->grid = GridReference(random);
    const auto word = word_pages.find(record->code);
    if (word != word_pages.end()) {
        record->page = word->second;
        record->grid = std::to_string(2 + random.Below(140)) + ", " + record->grid;
    } else if (record->code == "M" && random.Chance(0.015)) {
        record->page = random.Chance(0.9) ? "XIII" : "XII";
        record->grid += " c-v";
    } else if (random.Chance(0.035)) {
        const int page = 2 + random.Below(140);
        record->page = std::to_string(page) + "," + std::to_string(page + 1 + random.Below(16));
    } else {
        record->page = std::to_string(2 + random.Below(141));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // With a file named, standard output is reopened onto it; if that fails, the error is printed
    // and the program exits with 1.
    if (argc > 1 && std::freopen(argv[1], "w", stdout) == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    Random random;
    int direction_budget = 156;

    // The set keeps names in atlas_name_before order, so walking it gives the order of the file.
    // Names the comparator holds equivalent are kept only once.
    std::set<std::string, bool (*)(std::string_view, std::string_view)> names(atlas_name_before);
    while (static_cast<int>(names.size()) < DISTINCT_NAMES) {
        names.insert(MakeName(random, &direction_budget));
    }
    // Runs: one record a name, then the rest shared out, at most 27 a name.
    std::vector<std::string> ordered(names.begin(), names.end());
    std::vector<int> runs(ordered.size(), 1);
    // The extra records start at 24066 - 37 - 15400 = 8629. A pick is refused if it would push a
    // run past 27 or go beyond what is left. A single added record is always possible, so the loop
    // ends with extra at zero.
    for (int extra = RECORDS - EXTRA_COPIES - DISTINCT_NAMES; extra > 0;) {
        const std::size_t at = random.Below(static_cast<int>(ordered.size()));
        const int add = 1 + (random.Chance(0.1) ? random.Below(8) : 0);
        if (runs[at] + add <= 27 && add <= extra) {
            runs[at] += add;
            extra -= add;
        }
    }

    std::vector<int> quota = CommunityQuotas(random, RECORDS - EXTRA_COPIES);
    int quota_left = RECORDS - EXTRA_COPIES;
    std::vector<Record> records;
    for (std::size_t n = 0; n < ordered.size(); ++n) {
        std::vector<Record> run;
        for (int i = 0; i < runs[n]; ++i) {
            // Picks a community in proportion to its remaining quota. With quotas {3, 0, 5} and a
            // draw of 4, the walk takes away 3, skips the empty row and stops at row 2. quota_left
            // always equals the sum of the quotas, so the walk stays inside the table.
            int at = random.Below(quota_left);
            std::size_t row = 0;
            while (at >= quota[row]) {
                at -= quota[row++];
            }
            --quota[row];
            --quota_left;
            Record record{ordered[n], communities[row][COMMUNITY_CODE], "", ""};
            FillPageAndGrid(random, &record);
            run.push_back(record);
        }
        // Within a name's run, records are ordered by ascii_strnicmp on the codes, up to 8 bytes,
        // and then by page compared as text, so "10" sorts before "9".
        std::sort(run.begin(), run.end(), [](const Record& a, const Record& b) {
            const int code = ruvalis::ascii_strnicmp(a.code.c_str(), b.code.c_str(), 8);
            return code != 0 ? code < 0 : a.page < b.page;
        });
        records.insert(records.end(), run.begin(), run.end());
    }
    // 36 records stored more than once, the last of them three times: its
    // second copy goes where its first went, beside it.
    for (int copy = 0; copy < EXTRA_COPIES; ++copy) {
        // Each insertion puts the copy at the source's place and pushes the source one step on, so
        // the two sit side by side. Later positions refer to the vector as already shifted. The
        // last two copies share the position 97 + 35 × 641 = 22532, which makes three of that
        // record.
        const std::size_t at = 97 + std::min(copy, EXTRA_COPIES - 2) * 641;
        const Record repeated = records[at];
        records.insert(records.begin() + static_cast<long>(at), repeated);
    }
    // The grid reference is the only field the format lets be empty, so this record gives the
    // file's single NO_GRID warning.
    records.back().grid.clear();  // the one record without a grid reference

    // The header lines start with '#', which the reader skips. The count printed is the final
    // size, 24066.
    std::printf(
        "# MADE-UP STREET INDEX FOR BENCHMARKS AND TESTS ONLY: invented names, pages\n"
        "# and grid references in the shapes of the atlas's index (%d records). Written by\n"
        "# tools/index/make-full-size-index; never compiled into the shipped program.\n",
        static_cast<int>(records.size()));
    // Four fields separated by single tabs, one record a line, as read_index_line expects.
    for (const Record& record : records) {
        std::printf("%s\t%s\t%s\t%s\n", record.name.c_str(), record.code.c_str(),
                    record.page.c_str(), record.grid.c_str());
    }
    // Checking fclose turns a failed final write into exit code 1.
    return std::fclose(stdout) == 0 ? 0 : 1;
}
