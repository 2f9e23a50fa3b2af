// What the search provider answers, apart from D-Bus: the loose search of
// ruvalis-lookup --loose over the terms a desktop's search box sends, and
// the texts that present each street.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/loose.h"
#include "search/search.h"

namespace provider {

// No more results than a desktop's search box shows.
inline constexpr std::size_t max_results = 50;

// One found street: its position in the index, which is its stable id, and
// the loose search's group it came in.
struct Found {
    std::size_t position;
    ruvalis::LooseGroup group;
};

// The loose search's listing for the text, in its order, at most `limit`
// streets; nothing when the text holds fewer than two letters or digits.
std::vector<Found> find(std::string_view text, ruvalis::StreetTable table,
                        std::size_t limit = max_results);

// Those of the previous streets that a fresh search of the text finds, in
// its order, at most max_results: the same as the fresh search's listing
// among them, without walking the whole index again.
std::vector<Found> narrow(std::string_view text, const std::vector<std::size_t>& previous,
                          ruvalis::StreetTable table);

// The number of records in a table.
std::size_t record_count(ruvalis::StreetTable table);

// A street's id, and the position an id names: nullopt for a text that is
// no id this provider gives for a table of record_count records.
std::string id_of(std::size_t position);
std::optional<std::size_t> position_of(std::string_view id, std::size_t record_count);

// "page 90 · T-27 · Westmount", in the user's language; the grid reference
// only when the record has one.
std::string description(const StreetRecord& record);

// "STE-CATHERINE ST. O. — page 90, T-27, Westmount", in the user's
// language, for a runner's one line.
std::string match_text(const StreetRecord& record);

// A runner's relevance: highest for what the exact search finds, lower for
// each later group, and a little lower down the list within a group.
double relevance(ruvalis::LooseGroup group, std::size_t rank);

}  // namespace provider
