/*
 * Translates messages, setting up the catalogue on first use.
 */
#include "messages/messages.h"

#include "messages/catalogue.h"

namespace messages {

const char* Translated(const char* message) {
    // The static's initializer runs set-up only once.
    static const bool set_up = (ruvalis::set_up_catalogue(), true);
    static_cast<void>(set_up);
    return ruvalis::translated(message);
}

}  // namespace messages
