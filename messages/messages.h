// What the command-line tools (ruvalis-lookup, ruvalis-index) say to their
// user, in the user's language where they have a catalogue for it, always in
// UTF-8.
//
// The user's locale and the catalogue are set up the first time a
// message is wanted, so a lookup that only prints data lines never pays for
// them, and its lines never change with the locale.
#pragma once

namespace messages {

// The message in the user's language, or as written.
const char* Translated(const char* message) __attribute__((format_arg(1)));

}  // namespace messages

#define _(message) messages::Translated(message)
// Marks a message to translate where it is written, for `_` to translate
// where it is used.
#define N_(message) message
