// Turns a PNG picture into the body of a C++ byte array of raw RGB pixels:
// three bytes a pixel (red, green, blue), left to right, rows top to bottom.
//
// Usage: png-to-array PICTURE.png WIDTH HEIGHT OUTPUT.inc
// The picture must have exactly the size given, so a redrawn picture of the
// wrong size stops the build instead of drawing garbage.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/artwork/png_image.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: png-to-array PICTURE.png WIDTH HEIGHT OUTPUT.inc\n";
        return 2;
    }
    const std::string input = argv[1];
    const unsigned width = std::stoul(argv[2]);
    const unsigned height = std::stoul(argv[3]);
    RgbImage image;
    if (const std::string error = read_png(input, &image); !error.empty()) {
        std::cerr << error << '\n';
        return 1;
    }
    if (image.width != width || image.height != height) {
        std::cerr << input << ": the picture is " << image.width << " x " << image.height
                  << " pixels; it must be " << width << " x " << height << '\n';
        return 1;
    }
    std::ofstream out(argv[4], std::ios::binary);
    out << "// Generated from " << input << " by png-to-array; do not edit.\n"
        << "// " << width << " x " << height << " pixels, raw RGB.\n";
    std::string line;
    for (std::size_t i = 0; i < image.rgb.size(); ++i) {
        line += std::to_string(image.rgb[i]);
        line += ',';
        if (line.size() >= 96 || i + 1 == image.rgb.size()) {
            out << line << '\n';
            line.clear();
        }
    }
    if (!out.flush()) {
        std::cerr << argv[4] << ": cannot write\n";
        std::remove(argv[4]);
        return 1;
    }
    return 0;
}
