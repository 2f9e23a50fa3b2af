#include "ListLook.h"

#include <wx/combobox.h>

#if defined(__WXGTK3__) && defined(RUVALIS_HAVE_GTK)
#include <gtk/gtk.h>

namespace {

const char* const compact_list_css =
    "#ruvalis-list button { padding-left: 1px; padding-right: 1px; min-width: 0; }"
    "#ruvalis-list entry { padding-left: 4px; padding-right: 0; min-width: 0; }";

void InstallStyleOnce() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, compact_list_css, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

}  // namespace

void FitListsToLayout(std::initializer_list<wxComboBox*> lists) {
    InstallStyleOnce();
    for (wxComboBox* list : lists) {
        gtk_widget_set_name(list->GetHandle(), "ruvalis-list");
    }
}

#else

void FitListsToLayout(std::initializer_list<wxComboBox*>) {}

#endif
