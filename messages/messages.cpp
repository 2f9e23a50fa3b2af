#include "messages.h"

#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <vector>

#if __has_include(<libintl.h>)
#include <libintl.h>
#define RUVALIS_HAVE_GETTEXT 1
#endif

namespace messages {
namespace {

const char* const DOMAIN_NAME = "ruvalis";

#if RUVALIS_HAVE_GETTEXT
// share/locale beside the program's folder, where it is installed and in the
// build tree alike; "" when the program cannot find itself.
std::string CatalogueDirectory() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) {
        return "";
    }
    std::string program(path.data(), static_cast<std::size_t>(length));
    for (int parts = 0; parts < 2; ++parts) {  // the program's name, then its folder
        program.erase(program.find_last_of('/'));
    }
    return program + "/share/locale";
}

bool SetUpOnce() {
    // The language from LC_MESSAGES (or LC_ALL, LANG); UTF-8 whatever the
    // locale's own character set is.
    std::setlocale(LC_ALL, "");
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
        std::setlocale(LC_CTYPE, "");
    }
    const std::string directory = CatalogueDirectory();
    if (!directory.empty()) {
        bindtextdomain(DOMAIN_NAME, directory.c_str());
    }
    bind_textdomain_codeset(DOMAIN_NAME, "UTF-8");
    return true;
}
#endif

}  // namespace

const char* Translated(const char* message) {
#if RUVALIS_HAVE_GETTEXT
    static const bool set_up = SetUpOnce();
    static_cast<void>(set_up);
    return dgettext(DOMAIN_NAME, message);
#else
    return message;
#endif
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list counting;
    va_copy(counting, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace messages
