// The locale of an English-speaking user, for the tests that check English
// text: whatever the caller's LANG, LANGUAGE and LC_* say, this process, the
// toolkit in it and the programs it starts speak English.
#pragma once

#include <cstdlib>

inline void UseEnglishLocale() {
    static const char* const callers[] = {
        "LANGUAGE",   "LC_ALL",       "LC_CTYPE",       "LC_NUMERIC",        "LC_TIME",
        "LC_COLLATE", "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",          "LC_NAME",
        "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LOCPATH"};
    for (const char* name : callers) {
        unsetenv(name);
    }
    setenv("LANG", "C.UTF-8", 1);
}
