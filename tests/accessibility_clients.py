"""Two screen-reader clients that hold on to the results table's objects
while the window changes under them, over AT-SPI.

    accessibility_clients.py cell-across-search APPLICATION-NAME TABLE-NAME
        Holds the first cell, runs a search for "cedres" by keyboard in the
        street field (which must have the keyboard), and reads the held cell
        again: it must be defunct and empty, not the new first row.
    accessibility_clients.py table-while-closing APPLICATION-NAME TABLE-NAME READY-FILE
        Holds the table and its first cell, writes READY-FILE, and reads them
        over and over until the application has left the bus.

Run with Debian's own Python, in the D-Bus session of the program."""
import subprocess
import sys
import time

import pyatspi

from accessibility_test import find_application, still_named, walk


def results_table(application_name, table_name):
    application = find_application(application_name)
    for accessible in walk(application):
        if accessible.getRole() == pyatspi.ROLE_TABLE and accessible.name == table_name:
            return application, accessible
    sys.exit(f"FAIL: no table named {table_name!r}")


def within(seconds, condition):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def cell_across_search(application_name, table_name):
    _, table = results_table(application_name, table_name)
    cells = table.queryTable()
    held = cells.getAccessibleAt(0, 0)
    before = held.name
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", "cedres"], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    if not within(10, lambda: cells.nRows == 3):
        sys.exit(f"FAIL: the table has {cells.nRows} rows after the search, not 3")
    failures = []
    if held.name != "":
        failures.append(f"the held cell, once {before!r}, reads {held.name!r}")
    if not held.getState().contains(pyatspi.STATE_DEFUNCT):
        failures.append("the held cell is not defunct")
    if held.getIndexInParent() != -1:
        failures.append(f"the held cell is still child {held.getIndexInParent()}")
    fresh = cells.getAccessibleAt(0, 0).name
    if fresh != "CEDRES, RUE DES":
        failures.append(f"the new first cell reads {fresh!r}")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


def table_while_closing(application_name, table_name, ready_file):
    application, table = results_table(application_name, table_name)
    cells = table.queryTable()
    cell = cells.getAccessibleAt(0, 0)
    with open(ready_file, "w") as ready:
        ready.write("holding\n")
    end = time.time() + 30
    while time.time() < end:
        try:
            cells.nRows, cells.getAccessibleAt(0, 0), cell.name, cell.getState()
        except Exception:
            pass  # the window, or the program, is gone
        if not any(still_named(a, application_name) for a in pyatspi.Registry.getDesktop(0)):
            sys.exit(0)
        time.sleep(0.02)
    sys.exit("FAIL: the application stayed on the bus")


def main():
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "cell-across-search":
        cell_across_search(*arguments)
    elif command == "table-while-closing":
        table_while_closing(*arguments)
    else:
        sys.exit(f"no command {command!r}")


main()
