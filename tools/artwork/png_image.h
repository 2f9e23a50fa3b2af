// Reading a PNG picture as opaque 8-bit RGB, for the build-time converters.
#pragma once

#include <string>
#include <vector>

struct RgbImage {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgb;  // width * height * 3 bytes, rows top to bottom
};

// Reads path into image, blending any transparency onto white. Answers an
// error message, or "" on success.
std::string read_png(const std::string& path, RgbImage* image);
