/*
 * Installs, once, a screen-wide GTK style sheet that restyles every combo box made afterwards;
 * builds without GTK 3 get an empty function.
 */
#include "ListLook.h"

#if defined(__WXGTK3__) && defined(RUVALIS_HAVE_GTK)
#include <gtk/gtk.h>

namespace {

// The application's only combo boxes are the window's three lists.
const char* const drop_down_list_css =
    "combobox { -GtkComboBox-appears-as-list: 1; }"
    "combobox button { padding-left: 1px; padding-right: 1px; min-width: 0; }"
    "combobox entry { padding-left: 4px; padding-right: 0; min-width: 0; }";

}  // namespace

void StyleDropDownLists() {
    // A second call would add a second provider to the screen.
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, drop_down_list_css, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference to the provider, so dropping this one leaves the style in
    // place.
    g_object_unref(provider);
}

#else

void StyleDropDownLists() {}

#endif
