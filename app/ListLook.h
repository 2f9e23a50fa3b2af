// The look of the window's drop-down lists.
#pragma once

// Styles the drop-down lists created after it, on GTK; elsewhere it does
// nothing. Two things differ from GTK's defaults:
// - GTK gives a list's arrow button about 34 pixels, so a list 40 pixels
//   wide, like the direction list, would show none of its text; the arrow's
//   and the entry's padding are trimmed, and the lists keep their sizes.
// - GTK pops up a menu holding one styled widget per entry, built as the
//   entries are added, which made the 81 communities the costliest part of
//   opening the window; the lists pop up a scrolled list instead.
void StyleDropDownLists();
