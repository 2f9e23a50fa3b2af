// The matching rule: does a street name satisfy the user's street text, street
// type and direction?
#pragma once

namespace ruvalis {

// Answers 0 when the street name matches, 1 otherwise, in the manner of a
// string comparison.
//
//   name        a street name of the index
//   text        the user's street text, ASCII; empty matches every name
//   type_index  a row of street_types, or any negative value for any type;
//               an index past the table's last row matches nothing
//   direction   empty for any direction; otherwise only its first character
//               counts, compared with its case
//
// The text must start the name, ignoring case, or start it after a leading
// "THE ". The end of the name is read backwards as an optional ".", an
// optional direction suffix (a separator and N, S, E or O) and one optional
// separator; what is left is the stem. A chosen type must be a word of its
// group that ends the stem and does not continue a longer word: "RD" ends
// "THE BOULEVARD" but does not make it a road. A separator is "." or a space.
//
// Works in place: no copy, no allocation; linear in the lengths of its texts.
int compare(const char* name, const char* text, int type_index, const char* direction);

}  // namespace ruvalis
