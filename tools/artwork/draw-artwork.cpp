// Draws the program's pictures as PNG files: the three regional banners, the
// face of the search button and the magnifying-glass icon at each size the
// desktop asks for. The PNG files are the sources the build compiles in; run
// this again after changing a drawing, then look at the pictures.
//
// Usage: draw-artwork OUTPUT-DIRECTORY
#include <cairo.h>

#include <cmath>
#include <iostream>
#include <string>

namespace {

constexpr double PI = 3.14159265358979323846;
const char* const FONT = "DejaVu Sans";

struct Rgb {
    double r, g, b;
};

void set_colour(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void paint_white(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
}

double text_width(cairo_t* cr, const char* text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    return extents.x_advance;
}

void draw_text(cairo_t* cr, const char* text, double x, double baseline, double size,
               cairo_font_weight_t weight, Rgb colour,
               cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL) {
    cairo_select_font_face(cr, FONT, slant, weight);
    cairo_set_font_size(cr, size);
    set_colour(cr, colour);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text);
}

// A magnifying glass: lens centred at (cx, cy) with radius r, the handle
// running to the lower right. Sizes scale with r so the icon sizes are each
// drawn rather than scaled.
void draw_glass(cairo_t* cr, double cx, double cy, double r) {
    const double rim = r * 0.18;
    const double diagonal = std::sqrt(0.5);
    const double handle_start = r + rim * 0.3;
    const double handle_end = r * 2.35;

    // Handle: a silver collar, then the black grip with rounded ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, rim * 1.9);
    const double mid = (handle_start + handle_end) / 2 * diagonal;
    cairo_pattern_t* grip =
        cairo_pattern_create_linear(cx + mid + rim, cy + mid - rim, cx + mid - rim, cy + mid + rim);
    cairo_pattern_add_color_stop_rgb(grip, 0.0, 0.02, 0.02, 0.02);
    cairo_pattern_add_color_stop_rgb(grip, 0.35, 0.30, 0.30, 0.32);
    cairo_pattern_add_color_stop_rgb(grip, 1.0, 0.0, 0.0, 0.0);
    cairo_set_source(cr, grip);
    cairo_move_to(cr, cx + diagonal * (handle_start + rim * 1.6),
                  cy + diagonal * (handle_start + rim * 1.6));
    cairo_line_to(cr, cx + diagonal * handle_end, cy + diagonal * handle_end);
    cairo_stroke(cr);
    cairo_pattern_destroy(grip);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, rim * 1.3);
    cairo_pattern_t* collar = cairo_pattern_create_linear(
        cx + diagonal * handle_start + rim, cy + diagonal * handle_start - rim,
        cx + diagonal * handle_start - rim, cy + diagonal * handle_start + rim);
    cairo_pattern_add_color_stop_rgb(collar, 0, 0.92, 0.92, 0.94);
    cairo_pattern_add_color_stop_rgb(collar, 1, 0.45, 0.46, 0.50);
    cairo_set_source(cr, collar);
    cairo_move_to(cr, cx + diagonal * handle_start, cy + diagonal * handle_start);
    cairo_line_to(cr, cx + diagonal * (handle_start + rim * 1.8),
                  cy + diagonal * (handle_start + rim * 1.8));
    cairo_stroke(cr);
    cairo_pattern_destroy(collar);

    // Lens: a faint blue glass with a soft highlight at the upper left.
    cairo_pattern_t* glass =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.05, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(glass, 0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.84, 0.90, 0.96);
    cairo_set_source(cr, glass);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);

    // Rim: silver, light at the upper left and darker at the lower right.
    cairo_pattern_t* silver = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(silver, 0.0, 0.95, 0.95, 0.96);
    cairo_pattern_add_color_stop_rgb(silver, 0.45, 0.74, 0.75, 0.78);
    cairo_pattern_add_color_stop_rgb(silver, 1.0, 0.42, 0.43, 0.47);
    cairo_set_source(cr, silver);
    cairo_set_line_width(cr, rim);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_stroke(cr);
    cairo_pattern_destroy(silver);
    cairo_set_line_width(cr, std::max(0.6, rim * 0.08));
    cairo_set_source_rgb(cr, 0.30, 0.31, 0.34);
    cairo_arc(cr, cx, cy, r + rim / 2, 0, 2 * PI);
    cairo_stroke(cr);
}

// The publisher's mark: the Ruvalis name on a red tab, with a compass point.
void draw_mark(cairo_t* cr) {
    const Rgb red = {0.72, 0.11, 0.13};
    set_colour(cr, red);
    cairo_rectangle(cr, 16, 14, 132, 30);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 31, 19);
    cairo_line_to(cr, 36, 29);
    cairo_line_to(cr, 31, 39);
    cairo_line_to(cr, 26, 29);
    cairo_close_path(cr);
    cairo_fill(cr);
    draw_text(cr, "RUVALIS", 44, 36, 17, CAIRO_FONT_WEIGHT_BOLD, {1, 1, 1});
}

// The largest font size, at most `largest`, at which the text is no wider
// than `width`.
double fitting_size(cairo_t* cr, const char* text, cairo_font_weight_t weight, double largest,
                    double width) {
    cairo_select_font_face(cr, FONT, CAIRO_FONT_SLANT_NORMAL, weight);
    double size = largest;
    cairo_set_font_size(cr, size);
    while (text_width(cr, text) > width) {
        size -= 0.5;
        cairo_set_font_size(cr, size);
    }
    return size;
}

// A picture drawn in the coordinates of its 1x size, at scale 1 or 2: the
// 2x picture is the same drawing with twice the pixels, for screens that
// scale the desktop by 200%.
struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
};

Canvas open_canvas(int width, int height, int scale) {
    Canvas canvas;
    canvas.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale);
    canvas.cr = cairo_create(canvas.surface);
    cairo_scale(canvas.cr, scale, scale);
    paint_white(canvas.cr);
    return canvas;
}

void save_canvas(Canvas canvas, const std::string& path) {
    cairo_destroy(canvas.cr);
    cairo_surface_write_to_png(canvas.surface, path.c_str());
    cairo_surface_destroy(canvas.surface);
}

// The file name of a picture at a scale: "banner-mtl.png", "banner-mtl@2x.png".
std::string picture_path(const std::string& directory, const std::string& stem, int scale) {
    return directory + "/" + stem + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") + ".png";
}

struct Banner {
    const char* stem;
    const char* region;
    const char* subtitle;
    bool at_2x;  // only the banner the window shows is drawn at 2x as well
};

// The texts stay left of the glass, whose rim starts at x = 412.
const double BANNER_TEXT_WIDTH = 380;

void draw_banner(const std::string& directory, const Banner& banner, int scale) {
    const Canvas canvas = open_canvas(612, 220, scale);
    cairo_t* cr = canvas.cr;
    draw_mark(cr);
    const double region_size =
        fitting_size(cr, banner.region, CAIRO_FONT_WEIGHT_BOLD, 58, BANNER_TEXT_WIDTH);
    draw_text(cr, banner.region, 14, 128, region_size, CAIRO_FONT_WEIGHT_BOLD, {0, 0, 0});
    const double subtitle_size =
        fitting_size(cr, banner.subtitle, CAIRO_FONT_WEIGHT_NORMAL, 17, BANNER_TEXT_WIDTH);
    draw_text(cr, banner.subtitle, 17, 160, subtitle_size, CAIRO_FONT_WEIGHT_NORMAL,
              {0.15, 0.15, 0.15});
    set_colour(cr, {0.72, 0.11, 0.13});
    cairo_rectangle(cr, 17, 176, 150, 3);
    cairo_fill(cr);

    draw_glass(cr, 488, 84, 64);
    cairo_select_font_face(cr, FONT, CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 25);
    draw_text(cr, "Ruvalis", 488 - text_width(cr, "Ruvalis") / 2, 93, 25, CAIRO_FONT_WEIGHT_BOLD,
              {0.10, 0.17, 0.38}, CAIRO_FONT_SLANT_ITALIC);
    save_canvas(canvas, picture_path(directory, banner.stem, scale));
}

// A face of the search button with its word in one language: the word at
// 15 pixels, smaller where it would not fit the face's 80 pixels.
struct Face {
    const char* stem;
    const char* word;
};

void draw_search_button(const std::string& directory, const Face& face, int scale) {
    const Canvas canvas = open_canvas(87, 35, scale);
    cairo_t* cr = canvas.cr;
    // A soft shadow along the bottom and the right side.
    for (int i = 3; i >= 1; --i) {
        const double shade = 1.0 - 0.09 * (4 - i);
        cairo_set_source_rgb(cr, shade, shade, shade);
        cairo_rectangle(cr, 3 + i, 3 + i, 80, 28);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0xF5 / 255.0, 0xF5 / 255.0, 0xF5 / 255.0);
    cairo_rectangle(cr, 2.5, 2.5, 80, 28);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double size = fitting_size(cr, face.word, CAIRO_FONT_WEIGHT_NORMAL, 15, 72);
    const double width = text_width(cr, face.word);
    draw_text(cr, face.word, 42.5 - width / 2, 16.5 + size * 0.36, size, CAIRO_FONT_WEIGHT_NORMAL,
              {0.1, 0.1, 0.1});
    save_canvas(canvas, picture_path(directory, face.stem, scale));
}

// A soft shadow that the glass casts on the white ground, down and to the right.
void draw_shadow(cairo_t* cr, double cx, double cy, double r) {
    const double offset = r * 0.12;
    for (int step = 6; step >= 1; --step) {
        cairo_set_source_rgba(cr, 0.20, 0.22, 0.30, 0.035);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, r * 0.36 + step * r * 0.05);
        const double d = std::sqrt(0.5);
        cairo_move_to(cr, cx + offset + d * r * 1.1, cy + offset + d * r * 1.1);
        cairo_line_to(cr, cx + offset + d * r * 2.35, cy + offset + d * r * 2.35);
        cairo_stroke(cr);
        cairo_arc(cr, cx + offset, cy + offset, r * 1.09 + step * r * 0.025, 0, 2 * PI);
        cairo_fill(cr);
    }
}

void draw_icon(const std::string& directory, int size) {
    const Canvas canvas = open_canvas(size, size, 1);
    const double r = size * 0.29;
    draw_shadow(canvas.cr, size * 0.38, size * 0.38, r);
    draw_glass(canvas.cr, size * 0.38, size * 0.38, r);
    save_canvas(canvas, directory + "/glass-" + std::to_string(size) + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw-artwork OUTPUT-DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];
    const Banner banners[] = {
        {"banner-tor", "TORONTO", "and the Greater Toronto Area \xC2\xB7 Street Index", false},
        {"banner-van", "VANCOUVER",
         "Greater Vancouver and the Lower Mainland \xC2\xB7 Street Index", false},
        {"banner-mtl",
         "MONTR\xC3\x89"
         "AL",
         "et ses environs \xC2\xB7 R\xC3\xA9pertoire des rues", true},
    };
    for (const Banner& banner : banners) {
        draw_banner(directory, banner, 1);
        if (banner.at_2x) {
            draw_banner(directory, banner, 2);
        }
    }
    const Face faces[] = {
        {"search-button", "Search"},
        {"search-button-fr", "Rechercher"},
    };
    for (const Face& face : faces) {
        draw_search_button(directory, face, 1);
        draw_search_button(directory, face, 2);
    }
    // 16 to 32 for Windows, whose .ico holds every size; the desktop takes 48 up.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        draw_icon(directory, size);
    }
    return 0;
}
