// The message catalogue of the programs that run without the toolkit,
// ruvalis-lookup and ruvalis-search-provider: one set-up, in the user's
// language, wherever the program is installed or built.
#pragma once

namespace ruvalis {

// Takes the user's language from the environment (LC_ALL, LC_MESSAGES,
// LANG) and binds the catalogue GETTEXT_PACKAGE from share/locale beside
// the program's folder, where it is installed and in the build tree alike.
// Messages come out in UTF-8 whatever the locale's own character set is.
// Call it before any thread starts: it sets the process's locale.
void set_up_catalogue();

// The message in the user's language once the catalogue is set up, or as
// written.
const char* translated(const char* message) __attribute__((format_arg(1)));

}  // namespace ruvalis
