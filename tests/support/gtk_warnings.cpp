/*
 * Routes the "Gtk" domain's warnings and criticals into m_text, one message per line, while a
 * ToolkitWarnings lives; the destructor unregisters the handler.
 */
#include "tests/support/gtk_warnings.h"

#include <glib.h>

namespace {

void Collect(const gchar*, GLogLevelFlags, const gchar* message, gpointer text) {
    *static_cast<std::string*>(text) += std::string(message) + "\n";
}

}  // namespace

ToolkitWarnings::ToolkitWarnings()
    : m_handler(g_log_set_handler("Gtk", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                                  Collect, &m_text)) {}

ToolkitWarnings::~ToolkitWarnings() {
    g_log_remove_handler("Gtk", m_handler);
}
