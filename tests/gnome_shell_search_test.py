"""Starts GNOME Shell headless, types texts into the overview's search entry
through org.gnome.Shell.Eval (allowed with --unsafe-mode), and reads back the
labels the shell shows under Ruvalis: its first results, name over
description, as the provider itself answers them. The scripts reach the
shell's modules in the way of the shell's version (see script_start).

    gnome_shell_search_test.py SHELL-LOG

Run it with Debian's own Python, which has gi, inside the session bus of a
prefix where Ruvalis and its search provider are installed."""
import json
import os
import re
import signal
import subprocess
import sys
import time

from gi.repository import Gio, GLib

PROVIDER = ("invalid.ruvalis.Ruvalis.SearchProvider", "/invalid/ruvalis/Ruvalis/SearchProvider",
            "org.gnome.Shell.SearchProvider2")
# Each script reaches the shell's own modules as `main`. Since GNOME Shell 45
# the shell is made of ES modules, and Eval runs a script in the module that
# serves it, which has imported the shell's main module as Main; before, a
# script reached the modules through imports.ui. Either way, the toolkit's
# classes come from imports.gi.
ES_MODULES_SINCE = 45
# What the overview shows under the provider's name, read from its actors.
LABELS = """
const labels = actor => [].concat(actor instanceof St.Label ? [actor.text] : [],
                                  ...actor.get_children().map(labels));
const view = main.overview._overview._controls._searchController._searchResults;
const provider = view._providers.find(p => p.id === 'invalid.ruvalis.Ruvalis.desktop');
provider ? [provider.display.visible, labels(provider.display)] : [false, []];
"""

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(destination, path, interface, method, signature, arguments, reply, timeout=10000):
    return bus.call_sync(destination, path, interface, method,
                         GLib.Variant(signature, arguments), GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, timeout, None).unpack()


def shell_version():
    """The installed shell's version, as it reports it: (major, "major.minor")."""
    text = subprocess.run(["gnome-shell", "--version"], capture_output=True, text=True,
                          check=True).stdout
    version = re.search(r"(\d+)\.\S+", text)
    if not version:
        sys.exit(f"FAIL: no version in gnome-shell --version: {text!r}")
    return int(version.group(1)), version.group(0)


def script_start(major):
    """What every script starts with, for a shell of that major version."""
    main = "Main" if major >= ES_MODULES_SINCE else "imports.ui.main"
    return f"const main = {main}; const St = imports.gi.St;\n"


def evaluate(script):
    """The script's value, which the shell sends as JSON."""
    success, result = call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval", "(s)",
                           (start + script,), "(bs)", 5000)
    if not success:
        raise RuntimeError(f"Eval failed: {result}")
    return json.loads(result) if result else None


def forked_copy_stuck(shell):
    """Whether a copy of the shell forked to start a program has been stuck
    for three seconds and more without running it. GNOME Shell 43 starts
    ibus-daemon with a child-setup function written in JavaScript, which
    runs in the forked copy: when another of the shell's threads held a lock
    of GLib's type system at the fork, the copy waits for it for ever, and
    the shell, which waits for the copy to run the program, hangs."""
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            if int(fields[1]) == shell.pid and \
                    os.readlink(f"/proc/{entry}/exe") == os.readlink(f"/proc/{shell.pid}/exe"):
                started = int(fields[19]) / os.sysconf("SC_CLK_TCK")
                with open("/proc/uptime") as uptime:
                    if float(uptime.read().split()[0]) - started > 3:
                        return True
        except (OSError, ValueError, IndexError):
            pass
    return False


def wait_for_overview(shell, seconds):
    """Until the shell has started and shows its overview, still: a text
    typed while the overview is still coming is not searched. Answers why
    not, when it does not."""
    ready = """
        if (!main.layoutManager._startingUp && !main.overview.visible)
            main.overview.show();
        !main.layoutManager._startingUp && main.overview.visible &&
            !main.overview.animationInProgress;
    """
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if forked_copy_stuck(shell):
            return "the shell hung in a copy of itself forked to start ibus-daemon"
        try:
            if evaluate(ready) is True:
                return None
        except (GLib.Error, RuntimeError, ValueError):
            pass
        time.sleep(0.5)
    return f"the shell did not show its overview within {seconds} s"


def provider_answer(text, count):
    """The provider's first results for the text, as [name, description]..."""
    ids = call(*PROVIDER, "GetInitialResultSet", "(as)", (text.split(),), "(as)")[0][:count]
    metas = call(*PROVIDER, "GetResultMetas", "(as)", (ids,), "(aa{sv})")[0]
    return [label for meta in metas for label in (meta["name"], meta["description"])]


def rows_of(labels):
    """The rows under the program's name and its "N more" count."""
    return labels[2:] if len(labels) > 1 and labels[1].endswith("more") else labels[1:]


def shown(text, tries=2, seconds=10):
    """What the shell shows under Ruvalis for the text, once it shows the
    provider's first results, or what it last showed. Typed afresh each time,
    as a new search; typed again if the shell showed nothing new (under a
    heavy load, a headless shell now and then leaves a search unshown)."""
    labels = []
    for _ in range(tries):
        evaluate("main.overview.searchEntry.set_text(''); null")
        time.sleep(0.5)
        evaluate(f"main.overview.searchEntry.set_text({json.dumps(text)}); null")
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(0.3)
            visible, labels = evaluate(LABELS)
            rows = rows_of(labels)
            if visible and rows and rows == provider_answer(text, len(rows) // 2):
                return labels
    return labels


def skip_welcome(version):
    """The shell's welcome tour recorded as shown for this version: at a
    user's first start it opens over the overview. Run as root, as here, the
    shell warns of a privileged session instead and opens none; recorded all
    the same, so that the start does not rest on who runs the test."""
    settings = Gio.Settings.new("org.gnome.shell")
    settings.set_string("welcome-dialog-last-shown-version", version)
    Gio.Settings.sync()


def start_shell(log):
    # In a session of its own, so that stopping it stops a forked copy too.
    return subprocess.Popen(["gnome-shell", "--headless", "--wayland", "--no-x11",
                             "--virtual-monitor", "1280x1024", "--unsafe-mode"],
                            stdout=log, stderr=subprocess.STDOUT, start_new_session=True)


def stop_shell(shell, hung=False):
    try:
        os.killpg(shell.pid, signal.SIGKILL if hung else signal.SIGTERM)
        shell.wait(30)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(shell.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    shell.wait()


major, version = shell_version()
start = script_start(major)
print(f"GNOME Shell {version}", flush=True)
skip_welcome(version)
# A shell that hangs in its start (see forked_copy_stuck), or stalls under a
# heavy load, is started again, up to three times in all.
log = open(sys.argv[1], "w")
for _ in range(3):
    shell = start_shell(log)
    trouble = wait_for_overview(shell, 60)
    if trouble is None:
        break
    print(f"{trouble}; stopping it", flush=True)
    stop_shell(shell, hung=True)
else:
    sys.exit("FAIL: GNOME Shell did not start and show its overview")
failures = []
try:
    for text in ["hirondelle", "rue albatros", "cedres", "10e av nord", "hirondelle west", "rue"]:
        labels = shown(text)
        rows = rows_of(labels)
        print(f"{text!r}: the shell shows {labels}")
        found = len(call(*PROVIDER, "GetInitialResultSet", "(as)", (text.split(),), "(as)")[0])
        # As many rows as it has room for, five.
        if not labels or labels[0] != "Ruvalis" or len(rows) != 2 * min(5, found) or \
                rows != provider_answer(text, 5):
            failures.append(f"{text!r}: the shell shows {labels}, the provider answers "
                            f"{provider_answer(text, 5)}")
    if ["HIRONDELLE ST. O.", "page 91 · T-27 · Westmount"] != shown("hirondelle")[-2:]:
        failures.append("HIRONDELLE ST. O. is not shown with its page, grid and community")
finally:
    stop_shell(shell)
for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
