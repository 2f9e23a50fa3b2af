"""Reads the running program's window as a screen reader does, over AT-SPI,
and checks what it would announce: each search field named by its caption,
the search button by its name, and the results as a table whose cells hold
the grid's text, none of them selectable.

    accessibility_test.py APPLICATION-NAME LANGUAGE FIRST-ROW-CELL...

after a search that found one street: the table has that one row, not the
empty rows below it that fill the grid.

LANGUAGE is en or fr, the language the window is expected to speak.

Run it with Debian's own Python, which has the gi and pyatspi modules, in
the D-Bus session of the program under test."""
import sys
import time

import pyatspi
from gi.repository import GLib


def still_named(application, name):
    """Whether an application on the desktop is there under this name: one
    that leaves the bus between the listing and the question is not."""
    try:
        return application is not None and application.name == name
    except GLib.GError:
        return False


def find_application(name, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for application in pyatspi.Registry.getDesktop(0):
            if still_named(application, name):
                return application
        time.sleep(0.2)
    sys.exit(f"FAIL: no application {name!r} on the accessibility bus")


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def labelled_by(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def dump(accessible, depth=0):
    lines = [f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r} "
             f"labelled by {labelled_by(accessible)}"]
    if accessible.getRole() != pyatspi.ROLE_TABLE_CELL:
        for child in accessible:
            if child is not None:
                lines += dump(child, depth + 1)
    return lines


TEXTS = {
    "en": {"fields": ["Street Name", "Type", "Dir", "Community"], "button": "Search",
           "table": "Results", "headers": ["Street Name", "Page", "Grid Reference", "Community"],
           "banner": "Ruvalis: Montreal and surroundings, street index"},
    "fr": {"fields": ["Nom de la rue", "Type", "Dir.", "Municipalité"], "button": "Rechercher",
           "table": "Résultats",
           "headers": ["Nom de la rue", "Page", "Coordonnées", "Municipalité"],
           "banner": "Ruvalis\u00a0: Montréal et ses environs, répertoire des rues"},
}


def main():
    application = find_application(sys.argv[1])
    expected = TEXTS[sys.argv[2]]
    first_row = sys.argv[3:]
    failures = []

    everything = list(walk(application))
    texts = [a for a in everything if a.getRole() == pyatspi.ROLE_TEXT]
    combos = [a for a in everything if a.getRole() == pyatspi.ROLE_COMBO_BOX]
    buttons = [a for a in everything if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]

    # The street field first, then the entry of each list: what takes the keyboard.
    fields = texts[:1] + [t for c in combos for t in c if t.getRole() == pyatspi.ROLE_TEXT]
    for field, caption in zip(fields, expected["fields"]):
        if field.name != caption:
            failures.append(f"a field is named {field.name!r}, not {caption!r}")
        if labelled_by(field) != [caption]:
            failures.append(f"the {caption!r} field is labelled by {labelled_by(field)}")
    if len(fields) != 4:
        failures.append(f"{len(fields)} fields, not 4")
    if [c.name for c in combos] != expected["fields"][1:]:
        failures.append(f"the lists are named {[c.name for c in combos]}")
    if [b.name for b in buttons] != [expected["button"]]:
        failures.append(f"the buttons are named {[b.name for b in buttons]}")

    # No picture without a name: the banner says what it shows.
    images = [a.name for a in everything if a.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON)]
    if images != [expected["banner"]]:
        failures.append(f"the pictures are named {images}")

    tables = [a for a in everything
              if a.getRole() == pyatspi.ROLE_TABLE and a.name == expected["table"]]
    if len(tables) != 1:
        failures.append(f"{len(tables)} tables named {expected['table']!r}")
    else:
        table = tables[0].queryTable()
        headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        if headers != expected["headers"]:
            failures.append(f"column headers {headers}")
        if table.nRows != 1:
            failures.append(f"{table.nRows} rows, not the 1 found")
        row = [table.getAccessibleAt(0, c).name for c in range(table.nColumns)]
        if row != first_row:
            failures.append(f"the first row reads {row}, not {first_row}")
        cell = table.getAccessibleAt(0, 0)
        if cell.getRole() != pyatspi.ROLE_TABLE_CELL or cell.getIndexInParent() < 0:
            failures.append("the first cell is not a table cell of the table")
        # A selectable cell is read with "not selected" after it at each move.
        if cell.getState().contains(pyatspi.STATE_SELECTABLE):
            failures.append("the first cell says it can be selected")
        if tables[0].getChildAtIndex(table.getIndexAt(0, 1)).name != first_row[1]:
            failures.append("the table's children and its cells disagree")

    if failures:
        print("\n".join(dump(application)))
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
