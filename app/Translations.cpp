#include "app/Translations.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

namespace {

const char* const DOMAIN_NAME = "ruvalis";

wxString window_language;

// English, the language the program is written in, or the C locale's.
bool IsProgramLanguage(const wxString& language) {
    const wxString base = language.BeforeFirst('_').BeforeFirst('.').BeforeFirst('@');
    return base == "en" || base == "C" || base == "POSIX";
}

// The first of the wanted languages ("fr_CA", say) that the program has a
// catalogue for, that catalogue's own name ("fr_CA" or "fr"); empty when
// English comes first, or when there is none.

wxString CatalogueLanguage(const wxVector<wxString>& wanted, const wxArrayString& available) {
    for (const wxString& language : wanted) {
        const wxString base = language.BeforeFirst('_').BeforeFirst('.').BeforeFirst('@');
        if (IsProgramLanguage(language)) {
            return wxString();
        }
        for (const wxString& name : {language.BeforeFirst('.').BeforeFirst('@'), base}) {
            if (available.Index(name) != wxNOT_FOUND) {
                return name;
            }
        }
    }
    return wxString();
}

}  // namespace

void SetUpTranslations(const wxString& language) {
    // Fails quietly, with no message box, when the machine lacks the locale.
    wxUILocale::UseDefault();

    // The catalogues stand in share/locale beside the program's folder, both
    // where it is installed and in the build tree, which mirrors that layout.
    static const bool prefix_added = [] {
        wxFileName locale(wxStandardPaths::Get().GetExecutablePath());
        locale.RemoveLastDir();
        locale.AppendDir("share");
        locale.AppendDir("locale");
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(locale.GetPath());
        return true;
    }();
    static_cast<void>(prefix_added);

    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);  // deletes the previous one
    wxVector<wxString> wanted;
    if (language.empty()) {
        wanted = wxUILocale::GetPreferredUILanguages();
        // Windows under Wine names no preferred language, only the system's.
        const int system = wanted.empty() ? wxUILocale::GetSystemLanguage() : wxLANGUAGE_UNKNOWN;
        if (system != wxLANGUAGE_UNKNOWN && system != wxLANGUAGE_DEFAULT) {
            wanted.push_back(wxUILocale::GetLanguageCanonicalName(system));
        }
    } else {
        wanted.push_back(language);
    }
    // English needs no catalogue, nor the search of the disk for one.
    window_language.clear();
    if (wanted.empty() || IsProgramLanguage(wanted[0])) {
        return;
    }
    window_language =
        CatalogueLanguage(wanted, translations->GetAvailableTranslations(DOMAIN_NAME));
    if (window_language.empty()) {
        return;
    }
    translations->SetLanguage(window_language);
    translations->AddStdCatalog();
    translations->AddCatalog(DOMAIN_NAME);
}

wxString WindowLanguage() {
    return window_language;
}
