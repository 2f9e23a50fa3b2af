// The atlas's gazetteer: the street index and its two companion tables.
//
// Every table is a constant array of fixed-width rows of pointers to constant,
// NUL-terminated 7-bit ASCII text. No table stores its length: each ends with
// one all-null row, and readers stop at the first row whose first field is null.
#pragma once

// Fields of a street record, in table order.
enum StreetField { STREET_NAME, STREET_COMMUNITY, STREET_PAGE, STREET_GRID, STREET_FIELDS };

// Fields of a community entry, in table order.
enum CommunityField { COMMUNITY_NAME, COMMUNITY_CODE, COMMUNITY_FIELDS };

// A street-type group holds its canonical word, then four abbreviation slots;
// the slots in use come first and an unused slot holds "" (never null).
enum { STREET_TYPE_CANONICAL = 0, STREET_TYPE_SLOTS = 5 };

using StreetRecord = const char* const[STREET_FIELDS];

// The street index, in the atlas's order. Only the grid reference may be null.
// Compiled from the index data file at build time.
extern const char* const streets[][STREET_FIELDS];

// The communities of the atlas in ascending byte order of code.
extern const char* const communities[][COMMUNITY_FIELDS];

// The street types the type list offers, in alphabetical order of canonical word.
extern const char* const street_types[][STREET_TYPE_SLOTS];
