// The language the window speaks: the user's, where the program has a
// catalogue for it, and its own English otherwise.
#pragma once

#include <wx/string.h>

// Sets the program's locale from the user's, and loads the toolkit's
// catalogue and the program's own for the user's language, or for
// `language` ("fr", say) when one is given. Where the program has no
// catalogue for that language, neither is loaded: the window stays wholly
// in English rather than mixing languages. A locale that the machine lacks
// is no error: the language still follows LANG and LC_MESSAGES.
void SetUpTranslations(const wxString& language = wxString());

// The language of the program's catalogue in use, such as "fr" (or "fr_CA",
// were there a catalogue for French in Quebec alone); empty for the
// program's own English.
wxString WindowLanguage();
