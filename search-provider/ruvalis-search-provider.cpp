// ruvalis-search-provider: the loose search of ruvalis-lookup --loose for
// the desktop's own search box, over D-Bus. GNOME Shell asks it through
// org.gnome.Shell.SearchProvider2 as the user types in the overview, KDE's
// KRunner through org.kde.krunner1. The session bus starts it on the first
// question (D-Bus activation); it leaves the bus after 30 s without one,
// or RUVALIS_SEARCH_PROVIDER_IDLE_SECONDS when that names a whole number.
//
// It is a GApplication service, as GNOME's own providers are: each answer
// holds the application, and GLib ends it once nothing has held it for the
// inactivity timeout.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <glib-object.h>
#include <glib.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/gazetteer.h"
#include "messages/catalogue.h"
#include "search-provider/answers.h"
#include "search-provider/search-provider-dbus.h"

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

}  // namespace

// The application: both interfaces' objects, which it puts on the bus as it
// registers, and the size of the index, which the ids are checked against.
struct _RuvalisSearchProvider {
    GApplication parent;
    RuvalisGnomeShellSearchProvider2* shell;
    RuvalisKdeKrunner1* runner;
    std::size_t record_count;
};

G_DECLARE_FINAL_TYPE(RuvalisSearchProvider, ruvalis_search_provider, RUVALIS, SEARCH_PROVIDER,
                     GApplication)
G_DEFINE_TYPE(RuvalisSearchProvider, ruvalis_search_provider, G_TYPE_APPLICATION)

namespace {

// Holds the application while a call is answered. The inactivity timeout
// starts when the last hold is released, after the reply has gone: a search
// longer than the idle time cannot end the service as it answers, and the
// caller's next call finds it there.
class Answering {
public:
    explicit Answering(gpointer provider) : application_(G_APPLICATION(provider)) {
        g_application_hold(application_);
    }
    ~Answering() { g_application_release(application_); }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    GApplication* application_;
};

guint idle_seconds_from_environment() {
    const char* const text = g_getenv("RUVALIS_SEARCH_PROVIDER_IDLE_SECONDS");
    guint64 seconds = 0;
    if (text == nullptr || !g_ascii_string_to_unsigned(text, 10, 1, G_MAXUINT, &seconds, nullptr)) {
        return default_idle_seconds;
    }
    return static_cast<guint>(seconds);
}

// GLib counts the inactivity timeout in milliseconds: a longer idle time
// than it can count (some 49 days) is as long as it can count.
guint idle_milliseconds(guint seconds) {
    const guint most = G_MAXUINT / 1000;
    return (seconds < most ? seconds : most) * 1000;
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
    const Answering answering(data);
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
    const Answering answering(data);
    const RuvalisSearchProvider* const self = static_cast<RuvalisSearchProvider*>(data);
    std::vector<std::size_t> earlier;
    for (const gchar* const* id = previous; *id != nullptr; ++id) {
        if (const auto position = provider::position_of(*id, self->record_count)) {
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
    const Answering answering(data);
    const RuvalisSearchProvider* const self = static_cast<RuvalisSearchProvider*>(data);
    GVariantBuilder metas;
    g_variant_builder_init(&metas, G_VARIANT_TYPE("aa{sv}"));
    for (const gchar* const* id = ids; *id != nullptr; ++id) {
        const auto position = provider::position_of(*id, self->record_count);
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
    const Answering answering(data);
    if (start_window(invocation)) {
        ruvalis_gnome_shell_search_provider2_complete_activate_result(shell, invocation);
    }
    return TRUE;
}

gboolean on_launch_search(RuvalisGnomeShellSearchProvider2* shell,
                          GDBusMethodInvocation* invocation, const gchar* const*, guint,
                          gpointer data) {
    const Answering answering(data);
    if (start_window(invocation)) {
        ruvalis_gnome_shell_search_provider2_complete_launch_search(shell, invocation);
    }
    return TRUE;
}

gboolean on_actions(RuvalisKdeKrunner1* runner, GDBusMethodInvocation* invocation, gpointer data) {
    const Answering answering(data);
    ruvalis_kde_krunner1_complete_actions(runner, invocation,
                                          g_variant_new_array(G_VARIANT_TYPE("(sss)"), nullptr, 0));
    return TRUE;
}

gboolean on_match(RuvalisKdeKrunner1* runner, GDBusMethodInvocation* invocation, const gchar* query,
                  gpointer data) {
    const Answering answering(data);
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
    const Answering answering(data);
    if (start_window(invocation)) {
        ruvalis_kde_krunner1_complete_run(runner, invocation);
    }
    return TRUE;
}

void connect_handlers(RuvalisSearchProvider* self) {
    const struct {
        gpointer object;
        const char* signal;
        GCallback handler;
    } handlers[] = {
        {self->shell, "handle-get-initial-result-set", G_CALLBACK(on_get_initial_result_set)},
        {self->shell, "handle-get-subsearch-result-set", G_CALLBACK(on_get_subsearch_result_set)},
        {self->shell, "handle-get-result-metas", G_CALLBACK(on_get_result_metas)},
        {self->shell, "handle-activate-result", G_CALLBACK(on_activate_result)},
        {self->shell, "handle-launch-search", G_CALLBACK(on_launch_search)},
        {self->runner, "handle-actions", G_CALLBACK(on_actions)},
        {self->runner, "handle-match", G_CALLBACK(on_match)},
        {self->runner, "handle-run", G_CALLBACK(on_run)},
    };
    for (const auto& handler : handlers) {
        g_signal_connect(handler.object, handler.signal, handler.handler, self);
    }
}

// The objects go on the bus before GLib takes the name, so that the first
// call, which D-Bus holds until then, finds them.
gboolean register_on_bus(GApplication* application, GDBusConnection* connection,
                         const gchar* object_path, GError** error) {
    RuvalisSearchProvider* const self = RUVALIS_SEARCH_PROVIDER(application);
    if (!G_APPLICATION_CLASS(ruvalis_search_provider_parent_class)
             ->dbus_register(application, connection, object_path, error)) {
        return FALSE;
    }
    // The caller may not want the error (GError** may be null); the user
    // hears why all the same.
    GError* failure = nullptr;
    if (!g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(self->shell), connection,
                                          shell_path, &failure) ||
        !g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(self->runner), connection,
                                          runner_path, &failure)) {
        std::fprintf(stderr, "ruvalis-search-provider: %s\n", failure->message);
        g_propagate_error(error, failure);
        return FALSE;
    }
    return TRUE;
}

// GLib unregisters after a registration that failed half-way as well, when
// not every object went on the bus.
void take_off_bus(gpointer skeleton, GDBusConnection* connection) {
    GDBusInterfaceSkeleton* const interface = G_DBUS_INTERFACE_SKELETON(skeleton);
    if (g_dbus_interface_skeleton_has_connection(interface, connection)) {
        g_dbus_interface_skeleton_unexport_from_connection(interface, connection);
    }
}

void unregister_from_bus(GApplication* application, GDBusConnection* connection,
                         const gchar* object_path) {
    RuvalisSearchProvider* const self = RUVALIS_SEARCH_PROVIDER(application);
    take_off_bus(self->shell, connection);
    take_off_bus(self->runner, connection);
    G_APPLICATION_CLASS(ruvalis_search_provider_parent_class)
        ->dbus_unregister(application, connection, object_path);
}

// GLib gives a service that nothing has held yet 10 s before it ends it;
// this one waits its idle time for the first question as for every later
// one, so the idle time starts here as it does after an answer.
void start_idle_time(GApplication* application) {
    G_APPLICATION_CLASS(ruvalis_search_provider_parent_class)->startup(application);
    g_application_hold(application);
    g_application_release(application);
}

void finalize(GObject* object) {
    RuvalisSearchProvider* const self = RUVALIS_SEARCH_PROVIDER(object);
    g_object_unref(self->shell);
    g_object_unref(self->runner);
    G_OBJECT_CLASS(ruvalis_search_provider_parent_class)->finalize(object);
}

// No session bus, or another provider has the name.
int cannot_serve() {
    std::fprintf(stderr, "ruvalis-search-provider: cannot own %s on the session bus\n", bus_name);
    return EXIT_FAILURE;
}

// The program takes no arguments and reads none: GLib's service mode would
// refuse any that a caller adds.
int serve(GApplication* application, char* program) {
    char* program_only[] = {program, nullptr};
    return g_application_run(application, 1, program_only);
}

}  // namespace

void ruvalis_search_provider_class_init(RuvalisSearchProviderClass* klass) {
    GApplicationClass* const application = G_APPLICATION_CLASS(klass);
    application->dbus_register = register_on_bus;
    application->dbus_unregister = unregister_from_bus;
    application->startup = start_idle_time;
    G_OBJECT_CLASS(klass)->finalize = finalize;
}

void ruvalis_search_provider_init(RuvalisSearchProvider* self) {
    self->shell = ruvalis_gnome_shell_search_provider2_skeleton_new();
    self->runner = ruvalis_kde_krunner1_skeleton_new();
    self->record_count = provider::record_count(streets);
    connect_handlers(self);
}

int main(int, char** argv) {
    ruvalis::set_up_catalogue();
    // Without a session bus GLib would register the application all the
    // same, as one that is not unique, and it would serve no one.
    GDBusConnection* const bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus == nullptr) {
        return cannot_serve();
    }
    GApplication* const application =
        G_APPLICATION(g_object_new(ruvalis_search_provider_get_type(), "application-id", bus_name,
                                   "flags", G_APPLICATION_IS_SERVICE, nullptr));
    g_application_set_inactivity_timeout(application,
                                         idle_milliseconds(idle_seconds_from_environment()));
    // The bus goes away at the end of the session, which needs no word: the
    // service ends with it, with status 0, rather than by GLib's SIGTERM.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    g_signal_connect_swapped(bus, "closed", G_CALLBACK(g_application_quit), application);
    const int status = g_application_register(application, nullptr, nullptr)
                           ? serve(application, argv[0])
                           : cannot_serve();
    g_object_unref(application);
    g_object_unref(bus);
    return status;
}
