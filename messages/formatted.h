// printf into a string: a message with its values filled in, for the
// programs that run without the toolkit.
#pragma once

#include <string>

namespace ruvalis {

// What printf would print for the format and its values.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ruvalis
