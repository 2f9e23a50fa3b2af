/*
 * Reads a PNG file through libpng's simplified png_image interface into an RgbImage of 8-bit RGB,
 * and answers libpng's own message, prefixed by the path, when reading fails.
 */
#include "tools/artwork/png_image.h"

#include <png.h>

#include <cstring>

std::string read_png(const std::string& path, RgbImage* image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return path + ": " + png.message;
    }
    png.format = PNG_FORMAT_RGB;
    image->width = png.width;
    image->height = png.height;
    // PNG_IMAGE_SIZE gives the buffer's bytes for the format set just above, so the format has to
    // be set first.
    image->rgb.assign(PNG_IMAGE_SIZE(png), 0);
    const png_color white = {255, 255, 255};
    if (!png_image_finish_read(&png, &white, image->rgb.data(), 0, nullptr)) {
        const std::string message = path + ": " + png.message;
        png_image_free(&png);
        return message;
    }
    return {};
}
