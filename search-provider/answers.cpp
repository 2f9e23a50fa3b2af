#include "search-provider/answers.h"

#include <glib.h>
#include <glib/gi18n-lib.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/gazetteer.h"
#include "messages/formatted.h"
#include "search/tables.h"

namespace provider {
namespace {

// The letters and digits of a UTF-8 text, up to `enough` of them.
std::size_t count_letters_and_digits(std::string_view text, std::size_t enough) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        return 0;
    }
    std::size_t count = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end && count < enough; at = g_utf8_next_char(at)) {
        if (g_unichar_isalnum(g_utf8_get_char(at))) {
            ++count;
        }
    }
    return count;
}

const char* grid_of(const StreetRecord& record) {
    const char* const grid = record[STREET_GRID];
    return grid != nullptr && grid[0] != '\0' ? grid : nullptr;
}

}  // namespace

std::vector<Found> find(std::string_view text, ruvalis::StreetTable table, std::size_t limit) {
    std::vector<Found> found;
    if (count_letters_and_digits(text, 2) < 2) {
        return found;
    }
    ruvalis::Criteria criteria;
    criteria.street = std::string(text);
    ruvalis::find_streets_loosely_grouped(
        criteria, table, [&](const StreetRecord& record, ruvalis::LooseGroup group) {
            if (found.size() < limit) {
                found.push_back({static_cast<std::size_t>(&record - table), group});
            }
        });
    return found;
}

std::vector<Found> narrow(std::string_view text, const std::vector<std::size_t>& previous,
                          ruvalis::StreetTable table) {
    std::vector<Found> found;
    if (count_letters_and_digits(text, 2) < 2) {
        return found;
    }
    ruvalis::Criteria criteria;
    criteria.street = std::string(text);
    ruvalis::LooseSearch search(criteria);
    if (!search.usable()) {
        return found;
    }
    for (const std::size_t position : previous) {
        const ruvalis::LooseGroup group = search.group_of(table[position]);
        if (group != ruvalis::LooseGroup::NONE) {
            found.push_back({position, group});
        }
    }
    // The walk's order: by group, and within a group by place in the index.
    const auto key = [](const Found& street) {
        return std::make_pair(street.group, street.position);
    };
    std::sort(found.begin(), found.end(),
              [&key](const Found& a, const Found& b) { return key(a) < key(b); });
    found.erase(
        std::unique(found.begin(), found.end(),
                    [](const Found& a, const Found& b) { return a.position == b.position; }),
        found.end());
    if (found.size() > max_results) {
        found.resize(max_results);
    }
    return found;
}

std::string id_of(std::size_t position) {
    return std::to_string(position);
}

std::size_t record_count(ruvalis::StreetTable table) {
    std::size_t count = 0;
    while (table[count][STREET_NAME] != nullptr) {
        ++count;
    }
    return count;
}

std::optional<std::size_t> position_of(std::string_view id, std::size_t record_count) {
    std::size_t position = 0;
    const char* const end = id.data() + id.size();
    const auto [stop, error] = std::from_chars(id.data(), end, position);
    // Only the form id_of writes: no sign, no leading zero, nothing after.
    if (id.empty() || error != std::errc() || stop != end || (id[0] == '0' && id.size() > 1) ||
        position >= record_count) {
        return std::nullopt;
    }
    return position;
}

std::string description(const StreetRecord& record) {
    const char* const page = record[STREET_PAGE];
    const char* const community = ruvalis::community_display_name(record[STREET_COMMUNITY]);
    if (const char* const grid = grid_of(record)) {
        // TRANSLATORS: a street found from the desktop's search box: its
        // page, grid reference and community.
        return ruvalis::formatted(_("page %s · %s · %s"), page, grid, community);
    }
    // TRANSLATORS: a street without a grid reference: its page and community.
    return ruvalis::formatted(_("page %s · %s"), page, community);
}

std::string match_text(const StreetRecord& record) {
    const char* const name = record[STREET_NAME];
    const char* const page = record[STREET_PAGE];
    const char* const community = ruvalis::community_display_name(record[STREET_COMMUNITY]);
    if (const char* const grid = grid_of(record)) {
        // TRANSLATORS: a street found from KDE's KRunner: its name, page,
        // grid reference and community.
        return ruvalis::formatted(_("%s — page %s, %s, %s"), name, page, grid, community);
    }
    // TRANSLATORS: a street without a grid reference: its name, page and community.
    return ruvalis::formatted(_("%s — page %s, %s"), name, page, community);
}

double relevance(ruvalis::LooseGroup group, std::size_t rank) {
    // Groups 0.2 apart, and at most max_results steps of 0.001 within one.
    const double top = 1.0 - 0.2 * static_cast<int>(group);
    return top - 0.001 * static_cast<double>(std::min(rank, max_results));
}

}  // namespace provider
