"""Asks ruvalis-search-provider over its D-Bus interfaces, as GNOME Shell and
KRunner do, and checks the answers against ruvalis-lookup --loose over the
same made-up index: every method of both interfaces, the subsearch, ids it
never gave, very long and many terms, the window started by the three
methods that start it, the idle exit, and the descriptions in French.

    search_provider_test.py PROVIDER LOOKUP LOCALES

PROVIDER and LOOKUP are built over the made-up index; LOCALES is the folder
of the tests' compiled locales. Run it with Debian's own Python, which has
gi, inside a private session bus (dbus-run-session)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from client_helpers import check, failures, wait_for  # noqa: E402

BUS_NAME = "invalid.ruvalis.Ruvalis.SearchProvider"
SHELL = ("/invalid/ruvalis/Ruvalis/SearchProvider", "org.gnome.Shell.SearchProvider2")
RUNNER = ("/runner", "org.kde.krunner1")
IDLE_SECONDS = 2
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist",
                             "invalid.ruvalis.Ruvalis.desktop")

provider_program, lookup_program, locales = sys.argv[1:4]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(where, method, signature=None, arguments=(), reply="()"):
    path, interface = where
    parameters = GLib.Variant(signature, arguments) if signature else None
    return bus.call_sync(BUS_NAME, path, interface, method, parameters,
                         GLib.VariantType(reply), Gio.DBusCallFlags.NO_AUTO_START, 60000,
                         None).unpack()


def has_owner():
    return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", GLib.Variant("(s)", (BUS_NAME,)),
                         GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 5000,
                         None).unpack()[0]


def start_provider(environment):
    provider = subprocess.Popen([provider_program], env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)
    if not wait_for(has_owner, 10):
        sys.exit(f"FAIL: the provider did not take {BUS_NAME}: {provider.stderr.read()!r}")
    return provider


def loose_names(text):
    lines = subprocess.run([lookup_program, "--loose", text], env=english, capture_output=True,
                           text=True).stdout.splitlines()
    return [line.split("\t")[0] for line in lines]


def result_set(terms):
    return call(SHELL, "GetInitialResultSet", "(as)", (terms,), "(as)")[0]


def metas(ids):
    return call(SHELL, "GetResultMetas", "(as)", (ids,), "(aa{sv})")[0]


def names(ids):
    return [meta["name"] for meta in metas(ids)]


# No desktop entries but the test's own, whatever the machine has installed.
english = dict(os.environ, LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8",
               RUVALIS_SEARCH_PROVIDER_IDLE_SECONDS=str(IDLE_SECONDS),
               XDG_DATA_DIRS="/nonexistent", XDG_DATA_HOME="/nonexistent")
french = dict(english, LANG="fr_CA.UTF-8", LC_ALL="fr_CA.UTF-8", LANGUAGE="fr_CA:fr",
              LOCPATH=locales)

# Each text as the terms a search box sends, and what the loose search
# itself lists for the terms joined by single spaces.
SEARCHES = [
    ["albatros"],
    ["rue"],
    ["cedres"],
    ["hirondelle", "o"],
    ["10e", "av", "nord"],
    ["belvedere", "avenue"],
    ["la", "baie", "des", "vents"],
    ["Mésange"],
    ["promenade"],
    ["albatrso"],
    ["a"],
    ["'"],
    ["-", "'"],
    ["", "", "cedres", ""],
    [""],
    [],
]

english_provider = start_provider(english)
for terms in SEARCHES:
    text = " ".join(terms)
    ids = result_set(terms)
    expected = [] if sum(c.isalnum() for c in text) < 2 else loose_names(text)[:50]
    check(names(ids) == expected, f"GetInitialResultSet {terms}: {names(ids)} != {expected}")
    check(len(set(ids)) == len(ids), f"GetInitialResultSet {terms} repeats an id: {ids}")

# The same street, the same id, whatever the search that found it.
first = result_set(["albatros"])
check(first == result_set(["rue", "albatros"])[:1] and len(first) == 1,
      f"albatros's id is not stable: {first}")

# A meta: the id asked, the name as the atlas writes it, page, grid
# reference when there is one and community, and the program's icon.
(meta,) = metas(result_set(["hirondelle"]))
check(meta == {"id": meta["id"], "name": "HIRONDELLE ST. O.",
               "description": "page 91 · T-27 · Westmount", "gicon": "invalid.ruvalis.Ruvalis"},
      f"meta of HIRONDELLE ST. O.: {meta}")
(meta,) = metas(result_set(["baie", "des", "vents"]))
check(meta["description"] == "page 126,132,M,N-13 · Saint-Bruno-de-Montarville",
      f"a meta without a grid reference: {meta}")

# Ids it never gave are left out; the others keep their order.
known = result_set(["cedres"]) + first
asked = ["", "-1", "1e3", "01", " 2", "2 ", "999999999999999999999", "x", "4" * 1000,
         str(10**6)] + known
check([meta["id"] for meta in metas(asked)] == known, f"unknown ids: {metas(asked)}")
check(metas([]) == [], "metas of no ids")

# A subsearch answers what a fresh search answers among the previous results.
SUBSEARCHES = [
    (["c"], ["ce"]),
    (["rue"], ["rue", "albatros"]),
    (["10e"], ["10e", "av"]),
    (["albatros"], ["cedres"]),
    (["rue"], ["rue", "zephyr", "du"]),
]
for before, after in SUBSEARCHES:
    previous = result_set(before)
    fresh = result_set(after)
    narrowed = call(SHELL, "GetSubsearchResultSet", "(asas)", (previous, after), "(as)")[0]
    expected = [i for i in fresh if i in previous]
    check(narrowed == expected, f"GetSubsearchResultSet {before} -> {after}: {narrowed}")
narrowed = call(SHELL, "GetSubsearchResultSet", "(asas)", (["x", "-3"], ["cedres"]), "(as)")[0]
check(narrowed == [], f"a subsearch of ids it never gave: {narrowed}")

# KRunner: the same results, the text of one line, the description below it,
# relevance never rising down the list and highest for the exact matches.
for terms in SEARCHES:
    text = " ".join(terms)
    matches = call(RUNNER, "Match", "(s)", (text,), "(a(sssida{sv}))")[0]
    check([m[0] for m in matches] == result_set([text]), f"Match {text!r}: other ids")
    relevances = [m[4] for m in matches]
    check(relevances == sorted(relevances, reverse=True), f"Match {text!r}: {relevances}")
    exact = [m[4] for m in matches if m[3] == 100]
    others = [m[4] for m in matches if m[3] != 100]
    check(not exact or not others or min(exact) > max(others), f"Match {text!r}: exact lower")
    for match, meta in zip(matches, metas([m[0] for m in matches])):
        check(match[5] == {"subtext": meta["description"]} and match[2] == meta["gicon"],
              f"Match {text!r}: {match}")
matches = call(RUNNER, "Match", "(s)", ("hirondelle",), "(a(sssida{sv}))")[0]
check([m[1] for m in matches] == ["HIRONDELLE ST. O. — page 91, T-27, Westmount"],
      f"Match hirondelle: {matches}")
matches = call(RUNNER, "Match", "(s)", ("albatros",), "(a(sssida{sv}))")[0]
check(matches[0][3:5] == (100, 1.0), f"an exact match's type and relevance: {matches}")
check(call(RUNNER, "Actions", reply="(a(sss))") == ([],), "Actions")

# Any length, any number of terms, empty terms: answered, nothing found.
for terms in (["a" * 100_000], ["albatros", "b" * 100_000], ["de"] * 5000, [""] * 5000,
              ["albatros"] + [""] * 1000, ["rue " * 20_000]):
    ids = result_set(terms)
    check(ids == ([first[0]] if terms[0] == "albatros" and len(terms) > 2 else []),
          f"{len(terms)} terms of {len(terms[0])} characters: {ids[:5]}")
    call(RUNNER, "Match", "(s)", (" ".join(terms),), "(a(sssida{sv}))")

# Activating starts the window through its desktop entry: with none
# installed, the caller hears why, and the provider keeps serving.
for where, method, signature, arguments in [
        (SHELL, "ActivateResult", "(sasu)", (first[0], ["albatros"], 0)),
        (SHELL, "LaunchSearch", "(asu)", (["albatros"], 0)),
        (RUNNER, "Run", "(ss)", (first[0], ""))]:
    try:
        call(where, method, signature, arguments)
        failures.append(f"{method} started a window that is not installed")
    except GLib.Error as error:
        check("invalid.ruvalis.Ruvalis.desktop" in error.message, f"{method}: {error.message}")
check(result_set(["albatros"]) == first, "the provider stopped answering after an activation")

# Idle: it leaves the bus once no call came for its idle time, and quietly.
asked_last = time.monotonic()
check(wait_for(lambda: english_provider.poll() is not None, IDLE_SECONDS + 10),
      "the provider did not leave when idle")
check(time.monotonic() - asked_last >= IDLE_SECONDS - 0.5, "the provider left too early")
check(english_provider.returncode == 0, f"exit status {english_provider.returncode}")
check(not has_owner(), "the bus name outlived the provider")
stderr = english_provider.stderr.read()
check(stderr == b"", f"the provider wrote to standard error: {stderr[:500]!r}")

# With the window installed, each of the three starts it, and answers.
with tempfile.TemporaryDirectory() as installed:
    os.makedirs(f"{installed}/share/applications")
    os.makedirs(f"{installed}/bin")
    shutil.copy(DESKTOP_ENTRY, f"{installed}/share/applications")
    with open(f"{installed}/bin/ruvalis", "w") as window:
        window.write(f"#!/bin/sh\necho started >> '{installed}/started'\n")
    os.chmod(f"{installed}/bin/ruvalis", 0o755)
    launching_provider = start_provider(dict(
        english, XDG_DATA_DIRS=f"{installed}/share", PATH=f"{installed}/bin:{os.environ['PATH']}"))
    call(SHELL, "ActivateResult", "(sasu)", (first[0], ["albatros"], 0))
    call(SHELL, "LaunchSearch", "(asu)", (["albatros"], 0))
    call(RUNNER, "Run", "(ss)", (first[0], ""))
    started = lambda: os.path.exists(f"{installed}/started") and len(
        open(f"{installed}/started").readlines()) == 3
    check(wait_for(started, 10), "the window was not started three times")
    launching_provider.terminate()
    launching_provider.wait()
    check(launching_provider.stderr.read() == b"", "the launching provider wrote to stderr")

# In French: the descriptions and KRunner's line.
french_provider = start_provider(french)
(meta,) = metas(result_set(["hirondelle"]))
check(meta["description"] == "page 91 · coordonnées T-27 · Westmount", f"French meta: {meta}")
(meta,) = metas(result_set(["baie", "des", "vents"]))
check(meta["description"] == "page 126,132,M,N-13 · Saint-Bruno-de-Montarville",
      f"French meta without a grid reference: {meta}")
matches = call(RUNNER, "Match", "(s)", ("hirondelle",), "(a(sssida{sv}))")[0]
check([m[1] for m in matches] == ["HIRONDELLE ST. O. — page 91, coordonnées T-27, Westmount"],
      f"French Match: {matches}")
french_provider.terminate()
french_provider.wait()
check(french_provider.stderr.read() == b"", "the French provider wrote to standard error")

if failures:
    sys.exit(f"{len(failures)} failures")
print("PASS")
