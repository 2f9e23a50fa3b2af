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
import os
import subprocess
import sys
import time

import pyatspi

from accessibility_test import find_application, still_named, walk

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from client_helpers import wait_for  # noqa: E402


def results_table(application_name, table_name):
    application = find_application(application_name)
    for accessible in walk(application):
        if accessible.getRole() == pyatspi.ROLE_TABLE and accessible.name == table_name:
            return application, accessible
    sys.exit(f"FAIL: no table named {table_name!r}")


def cell_across_search(application_name, table_name):
    _, table = results_table(application_name, table_name)
    cells = table.queryTable()
    held = cells.getAccessibleAt(0, 0)
    before = held.name
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", "cedres"], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    if not wait_for(lambda: cells.nRows == 3, 10):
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


# The grid takes the pointer for one on the edge between two rows when it is
# less than this from where one row ends and the next starts.
EDGE_ZONE = 2


def row_tops(cells):
    """Where each of the table's first twenty rows starts on the screen, as
    its first cell reports it: twice the rows the grid shows, more than one
    turn of the wheel scrolls past."""
    return [cells.getAccessibleAt(row, 0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
            for row in range(min(cells.nRows, 20))]


def on_an_edge(y, tops):
    return any(abs(y - top) < EDGE_ZONE for top in tops[1:])


def has_cursor(cell):
    return cell.getState().contains(pyatspi.STATE_FOCUSED)


def click_after_scroll(application_name, table_name, errors_file):
    _, table = results_table(application_name, table_name)
    cells = table.queryTable()
    tops = row_tops(cells)
    first = cells.getAccessibleAt(0, 0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, edge = first.x + first.width // 2, tops[1]
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(edge)], check=True)
    subprocess.run(["xdotool", "click", "5"], check=True)
    if not wait_for(lambda: row_tops(cells) != tops, 10):
        sys.exit("FAIL: the wheel did not scroll the results")
    scrolled = row_tops(cells)
    if on_an_edge(edge, scrolled):
        sys.exit(f"FAIL: the wheel brought another edge under the pointer at {edge} "
                 f"(rows now start at {scrolled}): the click would test nothing")
    row = max(r for r, top in enumerate(scrolled) if top <= edge)
    clicked = cells.getAccessibleAt(row, 0)
    subprocess.run(["xdotool", "click", "1"], check=True)
    wait_for(lambda: has_cursor(clicked) or os.path.getsize(errors_file) > 0, 10)
    with open(errors_file) as errors:
        written = errors.read()
    if written:
        sys.exit(f"FAIL: the click wrote to standard error: {written[:600]}")
    if not has_cursor(clicked):
        sys.exit(f"FAIL: row {row} under the click did not take the grid's cursor")


def main():
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "cell-across-search":
        cell_across_search(*arguments)
    elif command == "table-while-closing":
        table_while_closing(*arguments)
    elif command == "click-after-scroll":
        click_after_scroll(*arguments)
    else:
        sys.exit(f"no command {command!r}")


main()
