/*
 * Sets up gettext for the command-line tools: the user's locale from the environment, the
 * catalogue bound from share/locale two folders above the running executable, and UTF-8 for its
 * messages. translated then looks each message up in that domain. Without libintl.h, set-up does
 * nothing and messages come back as written.
 */
#include "messages/catalogue.h"

#include <clocale>
#include <cstddef>
#include <string>
#include <vector>

#if __has_include(<libintl.h>)
#include <libintl.h>
#include <unistd.h>
#define RUVALIS_HAVE_GETTEXT 1
#endif

namespace ruvalis {
namespace {

#if RUVALIS_HAVE_GETTEXT
// share/locale beside the program's folder; "" when the program cannot
// find itself.
std::string catalogue_directory() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) {
        return "";
    }
    std::string prefix(path.data(), static_cast<std::size_t>(length));
    // For /usr/bin/ruvalis-lookup, the first pass leaves /usr/bin and the second leaves /usr,
    // giving /usr/share/locale.
    for (int parts = 0; parts < 2; ++parts) {  // the program's name, then its folder
        const std::size_t slash = prefix.find_last_of('/');
        if (slash == std::string::npos) {
            return "";
        }
        prefix.erase(slash);
    }
    return prefix + "/share/locale";
}
#endif

}  // namespace

void set_up_catalogue() {
#if RUVALIS_HAVE_GETTEXT
    std::setlocale(LC_ALL, "");
    // LC_CTYPE tries C.UTF-8 first and falls back to the user's own only when that locale is
    // missing.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
        std::setlocale(LC_CTYPE, "");
    }
    const std::string directory = catalogue_directory();
    if (!directory.empty()) {
        bindtextdomain(GETTEXT_PACKAGE, directory.c_str());
    }
    bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
#endif
}

const char* translated(const char* message) {
#if RUVALIS_HAVE_GETTEXT
    return dgettext(GETTEXT_PACKAGE, message);
#else
    return message;
#endif
}

}  // namespace ruvalis
