// One search from the desktop's search box, through D-Bus, beside the same
// loose search in-process: GetInitialResultSet for three typed words, then
// GetResultMetas for the first five results, as GNOME Shell asks them, against
// the loose search of the same text over the same index in this process.
// The goal: D-Bus and the provider add at most 2 ms.
//
//   bench_search_provider PROVIDER   (inside a session bus: dbus-run-session)
//
// The two are measured in turns, so that a busy machine slows both alike,
// and each is given as a median of wall-clock time and as processor time, a
// search's mean. A search through D-Bus wakes three processes (this one, the
// bus daemon, the provider), twice; on a loaded machine each wake-up may
// wait for a core, which is the machine's load, not the provider's cost. So
// the goal is judged on processor time: this process's, the daemon's and the
// provider's together, against this process's for the search in-process.
#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/typed_words.h"
#include "data/gazetteer.h"
#include "search/loose.h"
#include "search/search.h"

namespace {

const char* const bus_name = "invalid.ruvalis.Ruvalis.SearchProvider";
const char* const object_path = "/invalid/ruvalis/Ruvalis/SearchProvider";
const char* const interface = "org.gnome.Shell.SearchProvider2";
const int rounds = 201;
const double goal_milliseconds = 2.0;

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double processor_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time another process has had, from /proc (in clock ticks).
double processor_milliseconds_of(guint32 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) {
            ticks += std::stod(field);  // utime, then stime
        }
    }
    return ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

guint32 pid_of(GDBusConnection* bus, const char* name) {
    GVariant* const answer = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetConnectionUnixProcessID", g_variant_new("(s)", name), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    guint32 pid = 0;
    if (answer != nullptr) {
        g_variant_get(answer, "(u)", &pid);
        g_variant_unref(answer);
    }
    return pid;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

GVariant* call(GDBusConnection* bus, const char* method, GVariant* parameters, const char* reply) {
    GError* error = nullptr;
    GVariant* const answer = g_dbus_connection_call_sync(
        bus, bus_name, object_path, interface, method, parameters, G_VARIANT_TYPE(reply),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (answer == nullptr) {
        std::fprintf(stderr, "bench_search_provider: %s: %s\n", method, error->message);
        std::exit(2);
    }
    return answer;
}

// GetInitialResultSet, then GetResultMetas for the first five; the number
// of metas.
std::size_t search_through_dbus(GDBusConnection* bus, const std::vector<std::string>& terms) {
    GVariantBuilder typed;
    g_variant_builder_init(&typed, G_VARIANT_TYPE("as"));
    for (const std::string& term : terms) {
        g_variant_builder_add(&typed, "s", term.c_str());
    }
    GVariant* const results =
        call(bus, "GetInitialResultSet", g_variant_new("(as)", &typed), "(as)");
    GVariant* const ids = g_variant_get_child_value(results, 0);
    GVariantBuilder first;
    g_variant_builder_init(&first, G_VARIANT_TYPE("as"));
    for (gsize i = 0; i < std::min<gsize>(5, g_variant_n_children(ids)); ++i) {
        GVariant* const id = g_variant_get_child_value(ids, i);
        g_variant_builder_add_value(&first, id);
        g_variant_unref(id);
    }
    GVariant* const metas = call(bus, "GetResultMetas", g_variant_new("(as)", &first), "(aa{sv})");
    GVariant* const list = g_variant_get_child_value(metas, 0);
    const std::size_t count = g_variant_n_children(list);
    g_variant_unref(list);
    g_variant_unref(metas);
    g_variant_unref(ids);
    g_variant_unref(results);
    return count;
}

std::size_t search_in_process(const std::string& text) {
    ruvalis::Criteria criteria;
    criteria.street = text;
    std::vector<const char*> names;
    ruvalis::find_streets_loosely(criteria, streets, [&names](const StreetRecord& record) {
        names.push_back(record[STREET_NAME]);
    });
    return std::min<std::size_t>(5, names.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_search_provider PROVIDER\n");
        return 2;
    }
    GError* error = nullptr;
    GDBusConnection* const bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    const char* const provider[] = {argv[1], nullptr};
    if (bus == nullptr || !g_spawn_async(nullptr, const_cast<char**>(provider), nullptr,
                                         G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
        std::fprintf(stderr, "bench_search_provider: %s\n", error->message);
        return 2;
    }
    const std::vector<std::string> words = bench::typed_words(bench::record_count());
    const std::vector<std::string> terms = {words[2], words[1], words[0]};
    const std::string text = terms[0] + " " + terms[1] + " " + terms[2];

    // The provider's start and first answer are not a search's cost.
    for (int tries = 0; tries < 100; ++tries) {
        GVariant* const owner = g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", g_variant_new("(s)", bus_name), G_VARIANT_TYPE("(b)"),
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        gboolean owned = FALSE;
        if (owner != nullptr) {
            g_variant_get(owner, "(b)", &owned);
            g_variant_unref(owner);
        }
        if (owned) {
            break;
        }
        g_usleep(50000);
    }
    search_through_dbus(bus, terms);

    const guint32 others[] = {pid_of(bus, "org.freedesktop.DBus"), pid_of(bus, bus_name)};
    std::vector<double> in_process;
    std::vector<double> through_dbus;
    double in_process_processor = 0;
    double through_dbus_processor = 0;
    double others_processor =
        -processor_milliseconds_of(others[0]) - processor_milliseconds_of(others[1]);
    std::size_t shown = 0;
    for (int round = 0; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        double processor = processor_milliseconds();
        shown = search_in_process(text);
        in_process.push_back(milliseconds_since(start));
        in_process_processor += processor_milliseconds() - processor;
        start = Clock::now();
        processor = processor_milliseconds();
        if (search_through_dbus(bus, terms) != shown) {
            std::fprintf(stderr, "bench_search_provider: the provider found other streets\n");
            return 2;
        }
        through_dbus.push_back(milliseconds_since(start));
        through_dbus_processor += processor_milliseconds() - processor;
    }
    others_processor += processor_milliseconds_of(others[0]) + processor_milliseconds_of(others[1]);
    const double local = in_process_processor / rounds;
    const double remote = (through_dbus_processor + others_processor) / rounds;
    const bool met = remote - local <= goal_milliseconds;
    std::printf("One search for \"%s\" over %d records, %zu results shown (%d rounds):\n",
                text.c_str(), bench::record_count(), shown, rounds);
    std::printf("%-48s %12s %12s\n", "", "wall median", "processor");
    std::printf("%-48s %9.2f ms %9.2f ms\n", "  loose search in-process", median(in_process),
                local);
    std::printf("%-48s %9.2f ms %9.2f ms\n", "  through D-Bus (GetInitialResultSet + 5 metas)",
                median(through_dbus), remote);
    std::printf(
        "  %.2f ms more processor time (wall: %.2f ms more); goal at most %.0f ms more: %s\n",
        remote - local, median(through_dbus) - median(in_process), goal_milliseconds,
        met ? "met" : "MISSED");
    return met ? 0 : 1;
}
