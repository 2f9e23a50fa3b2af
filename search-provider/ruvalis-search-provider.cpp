// ruvalis-search-provider: the loose search of ruvalis-lookup --loose for
// the desktop's own search box, over D-Bus. GNOME Shell asks it through
// org.gnome.Shell.SearchProvider2 as the user types in the overview, KDE's
// KRunner through org.kde.krunner1. The session bus starts it on the first
// question (D-Bus activation); it leaves the bus after 30 s without one,
// or RUVALIS_SEARCH_PROVIDER_IDLE_SECONDS when that names a whole number.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <glib/gi18n-lib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "answers.h"
#include "gazetteer.h"
#include "search-provider-dbus.h"

namespace {

const char* const bus_name = "invalid.ruvalis.Ruvalis.SearchProvider";
const char* const shell_path = "/invalid/ruvalis/Ruvalis/SearchProvider";
const char* const runner_path = "/runner";
const char* const desktop_id = "invalid.ruvalis.Ruvalis.desktop";
const char* const icon_name = "invalid.ruvalis.Ruvalis";
const guint default_idle_seconds = 30;

// KRunner's match types (QueryMatch::Type).
const int exact_match = 100;
const int possible_match = 30;

struct Service {
    GMainLoop* loop = nullptr;
    guint idle_seconds = default_idle_seconds;
    guint idle_source = 0;
    std::size_t record_count = 0;
    RuvalisGnomeShellSearchProvider2* shell = nullptr;
    RuvalisKdeKrunner1* runner = nullptr;
    bool named = false;  // owned the bus name once
    int status = EXIT_SUCCESS;
};

gboolean on_idle(gpointer data) {
    Service* const service = static_cast<Service*>(data);
    service->idle_source = 0;
    g_main_loop_quit(service->loop);
    return G_SOURCE_REMOVE;
}

gboolean start_idle_time(gpointer data) {
    Service* const service = static_cast<Service*>(data);
    service->idle_source = g_timeout_add_seconds(service->idle_seconds, on_idle, service);
    return G_SOURCE_REMOVE;
}

// Every call starts the idle time again, once it has been answered: timed
// from the call's start, a search longer than the idle time (a long text
// under the sanitizers) ended the service the moment it had answered, and
// the caller's next call found no one there.
void restart_idle_time(Service* service) {
    if (service->idle_source != 0) {
        g_source_remove(service->idle_source);
    }
    service->idle_source = g_idle_add(start_idle_time, service);
}

guint idle_seconds_from_environment() {
    const char* const text = g_getenv("RUVALIS_SEARCH_PROVIDER_IDLE_SECONDS");
    guint64 seconds = 0;
    if (text == nullptr || !g_ascii_string_to_unsigned(text, 10, 1, G_MAXUINT, &seconds, nullptr)) {
        return default_idle_seconds;
    }
    return static_cast<guint>(seconds);
}

// The terms joined by single spaces, as the loose search takes its text.
std::string text_of(const gchar* const* terms) {
    std::string text;
    for (const gchar* const* term = terms; *term != nullptr; ++term) {
        if (term != terms) {
            text += ' ';
        }
        text += *term;
    }
    return text;
}

// The ids of the found streets, as a NULL-terminated array that lives as
// long as `ids`.
std::vector<const gchar*> id_array(const std::vector<provider::Found>& found,
                                   std::vector<std::string>& ids) {
    ids.clear();
    for (const provider::Found& street : found) {
        ids.push_back(provider::id_of(street.position));
    }
    std::vector<const gchar*> array;
    for (const std::string& id : ids) {
        array.push_back(id.c_str());
    }
    array.push_back(nullptr);
    return array;
}

// Starts the Ruvalis window, as its desktop entry does.
bool start_window(GDBusMethodInvocation* invocation) {
    GDesktopAppInfo* const app = g_desktop_app_info_new(desktop_id);
    GError* error = nullptr;
    if (app == nullptr) {
        g_dbus_method_invocation_return_error(invocation, G_IO_ERROR, G_IO_ERROR_NOT_FOUND,
                                              "%s is not installed", desktop_id);
        return false;
    }
    const bool started = g_app_info_launch(G_APP_INFO(app), nullptr, nullptr, &error);
    g_object_unref(app);
    if (!started) {
        g_dbus_method_invocation_take_error(invocation, error);
    }
    return started;
}

gboolean on_get_initial_result_set(RuvalisGnomeShellSearchProvider2* shell,
                                   GDBusMethodInvocation* invocation, const gchar* const* terms,
                                   gpointer data) {
    restart_idle_time(static_cast<Service*>(data));
    std::vector<std::string> ids;
    const auto found = provider::find(text_of(terms), streets);
    ruvalis_gnome_shell_search_provider2_complete_get_initial_result_set(
        shell, invocation, id_array(found, ids).data());
    return TRUE;
}

// What a fresh search of the terms answers among the previous results.
gboolean on_get_subsearch_result_set(RuvalisGnomeShellSearchProvider2* shell,
                                     GDBusMethodInvocation* invocation,
                                     const gchar* const* previous, const gchar* const* terms,
                                     gpointer data) {
    Service* const service = static_cast<Service*>(data);
    restart_idle_time(service);
    std::vector<std::size_t> earlier;
    for (const gchar* const* id = previous; *id != nullptr; ++id) {
        if (const auto position = provider::position_of(*id, service->record_count)) {
            earlier.push_back(*position);
        }
    }
    std::vector<std::string> ids;
    const auto found = provider::narrow(text_of(terms), earlier, streets);
    ruvalis_gnome_shell_search_provider2_complete_get_subsearch_result_set(
        shell, invocation, id_array(found, ids).data());
    return TRUE;
}

gboolean on_get_result_metas(RuvalisGnomeShellSearchProvider2* shell,
                             GDBusMethodInvocation* invocation, const gchar* const* ids,
                             gpointer data) {
    Service* const service = static_cast<Service*>(data);
    restart_idle_time(service);
    GVariantBuilder metas;
    g_variant_builder_init(&metas, G_VARIANT_TYPE("aa{sv}"));
    for (const gchar* const* id = ids; *id != nullptr; ++id) {
        const auto position = provider::position_of(*id, service->record_count);
        if (!position) {
            continue;  // not one of ours: left out
        }
        const StreetRecord& record = streets[*position];
        g_variant_builder_open(&metas, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&metas, "{sv}", "id", g_variant_new_string(*id));
        g_variant_builder_add(&metas, "{sv}", "name", g_variant_new_string(record[STREET_NAME]));
        g_variant_builder_add(&metas, "{sv}", "description",
                              g_variant_new_string(provider::description(record).c_str()));
        g_variant_builder_add(&metas, "{sv}", "gicon", g_variant_new_string(icon_name));
        g_variant_builder_close(&metas);
    }
    ruvalis_gnome_shell_search_provider2_complete_get_result_metas(shell, invocation,
                                                                   g_variant_builder_end(&metas));
    return TRUE;
}

gboolean on_activate_result(RuvalisGnomeShellSearchProvider2* shell,
                            GDBusMethodInvocation* invocation, const gchar*, const gchar* const*,
                            guint, gpointer data) {
    restart_idle_time(static_cast<Service*>(data));
    if (start_window(invocation)) {
        ruvalis_gnome_shell_search_provider2_complete_activate_result(shell, invocation);
    }
    return TRUE;
}

gboolean on_launch_search(RuvalisGnomeShellSearchProvider2* shell,
                          GDBusMethodInvocation* invocation, const gchar* const*, guint,
                          gpointer data) {
    restart_idle_time(static_cast<Service*>(data));
    if (start_window(invocation)) {
        ruvalis_gnome_shell_search_provider2_complete_launch_search(shell, invocation);
    }
    return TRUE;
}

gboolean on_actions(RuvalisKdeKrunner1* runner, GDBusMethodInvocation* invocation, gpointer data) {
    restart_idle_time(static_cast<Service*>(data));
    ruvalis_kde_krunner1_complete_actions(runner, invocation,
                                          g_variant_new_array(G_VARIANT_TYPE("(sss)"), nullptr, 0));
    return TRUE;
}

gboolean on_match(RuvalisKdeKrunner1* runner, GDBusMethodInvocation* invocation, const gchar* query,
                  gpointer data) {
    restart_idle_time(static_cast<Service*>(data));
    GVariantBuilder matches;
    g_variant_builder_init(&matches, G_VARIANT_TYPE("a(sssida{sv})"));
    const auto found = provider::find(query, streets);
    for (std::size_t rank = 0; rank < found.size(); ++rank) {
        const StreetRecord& record = streets[found[rank].position];
        const bool exact = found[rank].group == ruvalis::LooseGroup::EXACT;
        GVariantBuilder properties;
        g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&properties, "{sv}", "subtext",
                              g_variant_new_string(provider::description(record).c_str()));
        g_variant_builder_add(
            &matches, "(sssida{sv})", provider::id_of(found[rank].position).c_str(),
            provider::match_text(record).c_str(), icon_name, exact ? exact_match : possible_match,
            provider::relevance(found[rank].group, rank), &properties);
    }
    ruvalis_kde_krunner1_complete_match(runner, invocation, g_variant_builder_end(&matches));
    return TRUE;
}

gboolean on_run(RuvalisKdeKrunner1* runner, GDBusMethodInvocation* invocation, const gchar*,
                const gchar*, gpointer data) {
    restart_idle_time(static_cast<Service*>(data));
    if (start_window(invocation)) {
        ruvalis_kde_krunner1_complete_run(runner, invocation);
    }
    return TRUE;
}

void connect_handlers(Service* service) {
    service->shell = ruvalis_gnome_shell_search_provider2_skeleton_new();
    service->runner = ruvalis_kde_krunner1_skeleton_new();
    const struct {
        gpointer object;
        const char* signal;
        GCallback handler;
    } handlers[] = {
        {service->shell, "handle-get-initial-result-set", G_CALLBACK(on_get_initial_result_set)},
        {service->shell, "handle-get-subsearch-result-set",
         G_CALLBACK(on_get_subsearch_result_set)},
        {service->shell, "handle-get-result-metas", G_CALLBACK(on_get_result_metas)},
        {service->shell, "handle-activate-result", G_CALLBACK(on_activate_result)},
        {service->shell, "handle-launch-search", G_CALLBACK(on_launch_search)},
        {service->runner, "handle-actions", G_CALLBACK(on_actions)},
        {service->runner, "handle-match", G_CALLBACK(on_match)},
        {service->runner, "handle-run", G_CALLBACK(on_run)},
    };
    for (const auto& handler : handlers) {
        g_signal_connect(handler.object, handler.signal, handler.handler, service);
    }
}

// The objects go on the bus before the name is taken, so that the first
// call, which D-Bus holds until then, finds them.
void on_bus_acquired(GDBusConnection* connection, const gchar*, gpointer data) {
    Service* const service = static_cast<Service*>(data);
    GError* error = nullptr;
    if (!g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(service->shell), connection,
                                          shell_path, &error) ||
        !g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(service->runner), connection,
                                          runner_path, &error)) {
        std::fprintf(stderr, "ruvalis-search-provider: %s\n", error->message);
        g_error_free(error);
        service->status = EXIT_FAILURE;
        g_main_loop_quit(service->loop);
    }
}

void on_name_acquired(GDBusConnection*, const gchar*, gpointer data) {
    static_cast<Service*>(data)->named = true;
}

// No session bus, or another provider has the name; or the bus went away,
// as it does at the end of a session, which needs no word.
void on_name_lost(GDBusConnection*, const gchar* name, gpointer data) {
    Service* const service = static_cast<Service*>(data);
    if (!service->named) {
        std::fprintf(stderr, "ruvalis-search-provider: cannot own %s on the session bus\n", name);
        service->status = EXIT_FAILURE;
    }
    g_main_loop_quit(service->loop);
}

// The messages in the user's language, from share/locale beside the
// program's folder, installed or in the build tree.
void set_up_translations() {
    std::setlocale(LC_ALL, "");
    gchar* const program = g_file_read_link("/proc/self/exe", nullptr);
    if (program != nullptr) {
        gchar* const folder = g_path_get_dirname(program);
        gchar* const prefix = g_path_get_dirname(folder);
        gchar* const locale = g_build_filename(prefix, "share", "locale", nullptr);
        bindtextdomain(GETTEXT_PACKAGE, locale);
        g_free(locale);
        g_free(prefix);
        g_free(folder);
        g_free(program);
    }
    bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
}

}  // namespace

int main() {
    set_up_translations();
    Service service;
    service.loop = g_main_loop_new(nullptr, FALSE);
    service.idle_seconds = idle_seconds_from_environment();
    service.record_count = provider::record_count(streets);
    connect_handlers(&service);
    const guint owner =
        g_bus_own_name(G_BUS_TYPE_SESSION, bus_name, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
                       on_bus_acquired, on_name_acquired, on_name_lost, &service, nullptr);
    restart_idle_time(&service);
    g_main_loop_run(service.loop);
    g_bus_unown_name(owner);
    g_object_unref(service.shell);
    g_object_unref(service.runner);
    g_main_loop_unref(service.loop);
    return service.status;
}
