/*
 * Reads back what GTK draws for a wx control, and what a drop-down list's popup and text entry
 * look like, by going from the control's native handle to GTK, Cairo and ATK objects.
 * RenderedControl paints the widget offscreen into a Cairo surface and copies it into a wxImage;
 * the popup helpers reach the popup widget through the combo box's accessible object.
 */
#include "tests/support/gtk_render.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <cstdint>

wxImage RenderedControl(wxWindow* control) {
    GtkWidget* widget = control->GetHandle();
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    // A widget not yet allocated reports a size of 1 or less, so such a control yields an empty
    // image rather than a one-pixel picture.
    if (width <= 1 || height <= 1) {
        return wxImage();
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // White first, so any area the widget leaves undrawn reads as white.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    // Cairo requires a flush before its pixel data is read directly.
    cairo_surface_flush(surface);
    wxImage image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // RGB24 keeps each pixel in a native-endian 32-bit word, red in bits 16 to 23, green
            // in 8 to 15 and blue in 0 to 7, with rows stride bytes apart.
            const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

namespace {

GtkWidget* Popup(wxWindow* list) {
    AtkObject* popup = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(list->GetHandle()));
    return popup != nullptr ? gtk_accessible_get_widget(GTK_ACCESSIBLE(popup)) : nullptr;
}

}  // namespace

wxSize PopupSize(wxWindow* list) {
    GtkWidget* popup = Popup(list);
    GtkWidget* shown = popup != nullptr ? gtk_widget_get_toplevel(popup) : nullptr;
    if (shown == nullptr || !gtk_widget_get_mapped(shown)) {
        return wxSize();
    }
    return wxSize(gtk_widget_get_allocated_width(shown), gtk_widget_get_allocated_height(shown));
}

bool PopsUpAList(wxWindow* list) {
    GtkWidget* popup = Popup(list);
    return popup != nullptr && GTK_IS_TREE_VIEW(popup) &&
           GTK_IS_SCROLLED_WINDOW(gtk_widget_get_parent(popup));
}

bool HidesCaret(wxWindow* list) {
    GtkWidget* entry = gtk_bin_get_child(GTK_BIN(list->GetHandle()));
    GtkStyleContext* style = gtk_widget_get_style_context(entry);
    GValue value = G_VALUE_INIT;
    gtk_style_context_get_property(style, "caret-color", gtk_style_context_get_state(style),
                                   &value);
    const auto* colour = static_cast<const GdkRGBA*>(g_value_get_boxed(&value));
    const bool hidden = colour != nullptr && colour->alpha == 0;
    g_value_unset(&value);
    return hidden;
}
