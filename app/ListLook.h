// Drop-down lists that show their text in the layout's narrow widths.
#pragma once

#include <initializer_list>

class wxComboBox;

// GTK gives a drop-down list's arrow button about 34 pixels, so a list 40
// pixels wide, like the direction list, would show none of its text. This
// trims the arrow's and the entry's padding; the lists keep their sizes.
// Elsewhere it does nothing.
void FitListsToLayout(std::initializer_list<wxComboBox*> lists);
