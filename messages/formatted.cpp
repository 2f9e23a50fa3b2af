/*
 * Formats printf-style into a std::string in two passes, measuring the text and then writing it.
 */
#include "messages/formatted.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace ruvalis {

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list counting;
    // The measuring pass uses up its va_list, so the writing pass needs its own copy.
    va_copy(counting, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace ruvalis
