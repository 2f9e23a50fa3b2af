"""KRunner's own library, as Plasma's search runs it, asked through
krunner-query: it finds and loads the installed runner, a query gets the
provider's answers in their order with their texts, and running a match
starts the window, whose program is the installed one.

    krunner_test.py KRUNNER-QUERY PREFIX

Run it with Debian's own Python, which has gi, inside the session bus of a
prefix where Ruvalis and its search provider are installed, on a display."""
import json
import os
import signal
import subprocess
import sys

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from client_helpers import check, failures, wait_for  # noqa: E402

RUNNER_ID = "invalid.ruvalis.Ruvalis"
RUNNER = ("invalid.ruvalis.Ruvalis.SearchProvider", "/runner", "org.kde.krunner1")
# Texts as a user types them; the last one's first match is run.
QUERIES = ["hirondelle", "rue albatros", "10e av nord", "Mésange", "rue", "av", "cedres"]

client_program, prefix = sys.argv[1:3]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def provider_matches(query):
    """What the provider itself answers KRunner, as [text, subtext]..."""
    matches = bus.call_sync(*RUNNER, "Match", GLib.Variant("(s)", (query,)),
                            GLib.VariantType("(a(sssida{sv}))"), Gio.DBusCallFlags.NONE, 30000,
                            None).unpack()[0]
    return [[match[1], match[5].get("subtext", "")] for match in matches]


def ruvalis_windows():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Ruvalis$"],
                          capture_output=True, text=True).stdout.split()


def program_of(window):
    pid = int(subprocess.run(["xdotool", "getwindowpid", window], capture_output=True,
                             text=True, check=True).stdout)
    return pid, os.path.realpath(f"/proc/{pid}/exe")


def ended(pid):
    """Whether the process is gone, or a zombie its parent has yet to reap."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


# KDE's libraries may say much on standard error: kept in a file, it never
# fills a pipe that no one reads yet.
log_path = f"{prefix}/krunner-query.log"
with open(log_path, "w") as log:
    client = subprocess.Popen([client_program, "--run", RUNNER_ID, *QUERIES],
                              stdout=subprocess.PIPE, stderr=log, text=True)
line = client.stdout.readline()
if not line:
    client.wait()
    sys.exit(f"FAIL: krunner-query answered nothing (status {client.returncode}): "
             f"{open(log_path).read()}")
answer = json.loads(line)
print(f"KRunner found {answer['found']} and loaded {answer['loaded']}")
check(RUNNER_ID in answer["found"], f"KRunner did not find the runner: {answer['found']}")
check(RUNNER_ID in answer["loaded"], f"KRunner did not load the runner: {answer['loaded']}")
for query, matches in zip(QUERIES, answer["matches"]):
    expected = provider_matches(query)
    print(f"{query!r}: KRunner lists {matches}")
    check(matches and matches == expected,
          f"{query!r}: KRunner lists {matches}, the provider answers {expected}")

# The last query's first match, run: the window opens.
# (krunner-query ends by itself only when it had nothing to run.)
wait_for(lambda: ruvalis_windows() or client.poll() is not None, 30)
check(ruvalis_windows(), "no window titled Ruvalis appeared after the match was run")
for window in ruvalis_windows():
    pid, program = program_of(window)
    check(program == os.path.realpath(f"{prefix}/bin/ruvalis"),
          f"the window is {program}'s, not the installed ruvalis")
    os.kill(pid, signal.SIGTERM)
    check(wait_for(lambda: ended(pid), 10), "the window did not close")
client.terminate()
client.wait()
if failures:
    print(f"krunner-query's standard error:\n{open(log_path).read()}", file=sys.stderr)
    sys.exit(f"{len(failures)} failures")
print("PASS")
