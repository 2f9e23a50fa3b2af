// Turns the 48 x 48 icon picture into the XPM array `Glass_xpm`: 361 opaque
// colours, two characters a pixel. A picture with more colours is brought
// down to 361 by folding the rarest of the two closest colours into the other,
// one pair at a time, which keeps smooth edges smooth.
//
// Usage: png-to-xpm PICTURE.png OUTPUT.inc
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tools/artwork/png_image.h"

namespace {

constexpr unsigned ICON_SIZE = 48;
constexpr std::size_t ICON_COLOURS = 361;
const std::string key_alphabet = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

using Colour = unsigned;  // 0xRRGGBB

struct Palette {
    std::vector<Colour> colours;      // in order of first appearance
    std::vector<std::size_t> counts;  // pixels of each colour
    std::vector<std::size_t> pixels;  // colour index of each pixel
};

Palette build_palette(const RgbImage& image) {
    Palette palette;
    std::map<Colour, std::size_t> index_of;
    for (std::size_t p = 0; p < image.rgb.size(); p += 3) {
        const Colour c = image.rgb[p] << 16 | image.rgb[p + 1] << 8 | image.rgb[p + 2];
        const auto [where, added] = index_of.emplace(c, palette.colours.size());
        if (added) {
            palette.colours.push_back(c);
            palette.counts.push_back(0);
        }
        ++palette.counts[where->second];
        palette.pixels.push_back(where->second);
    }
    return palette;
}

long distance(Colour a, Colour b) {
    long sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const long d =
            static_cast<long>((a >> shift) & 0xFF) - static_cast<long>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

// Folds colours into their nearest neighbours until `wanted` are left.
void reduce(Palette* palette, std::size_t wanted) {
    const std::size_t n = palette->colours.size();
    std::vector<bool> alive(n, true);
    std::vector<std::size_t> nearest(n);
    std::vector<std::size_t> merged_into(n);
    auto find_nearest = [&](std::size_t i) {
        long best = std::numeric_limits<long>::max();
        for (std::size_t j = 0; j < n; ++j) {
            if (j != i && alive[j] && distance(palette->colours[i], palette->colours[j]) < best) {
                best = distance(palette->colours[i], palette->colours[j]);
                nearest[i] = j;
            }
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        merged_into[i] = i;
        find_nearest(i);
    }
    for (std::size_t left = n; left > wanted; --left) {
        std::size_t victim = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!alive[i]) {
                continue;
            }
            const long d = distance(palette->colours[i], palette->colours[nearest[i]]);
            if (victim == n) {
                victim = i;
                continue;
            }
            const long best = distance(palette->colours[victim], palette->colours[nearest[victim]]);
            if (d < best || (d == best && palette->counts[i] < palette->counts[victim])) {
                victim = i;
            }
        }
        const std::size_t keeper = nearest[victim];
        alive[victim] = false;
        merged_into[victim] = keeper;
        palette->counts[keeper] += palette->counts[victim];
        for (std::size_t i = 0; i < n; ++i) {
            if (alive[i] && nearest[i] == victim) {
                find_nearest(i);
            }
        }
    }
    // Renumber the survivors in their order of first appearance.
    std::vector<std::size_t> renumbered(n, n);
    Palette reduced;
    for (std::size_t pixel : palette->pixels) {
        while (merged_into[pixel] != pixel) {
            pixel = merged_into[pixel];
        }
        if (renumbered[pixel] == n) {
            renumbered[pixel] = reduced.colours.size();
            reduced.colours.push_back(palette->colours[pixel]);
        }
        reduced.pixels.push_back(renumbered[pixel]);
    }
    *palette = reduced;
}

std::string key(std::size_t index) {
    return {key_alphabet[index / key_alphabet.size()], key_alphabet[index % key_alphabet.size()]};
}

void write_xpm(std::ostream& out, const std::string& source, const Palette& palette) {
    char colour[8];
    out << "// Generated from " << source << " by png-to-xpm; do not edit.\n"
        << "static const char* const Glass_xpm[] = {\n"
        << "\"" << ICON_SIZE << ' ' << ICON_SIZE << ' ' << ICON_COLOURS << " 2\",\n";
    for (std::size_t i = 0; i < palette.colours.size(); ++i) {
        std::snprintf(colour, sizeof colour, "%06X", palette.colours[i]);
        out << "\"" << key(i) << "\\tc #" << colour << "\",\n";
    }
    for (unsigned row = 0; row < ICON_SIZE; ++row) {
        out << '"';
        for (unsigned column = 0; column < ICON_SIZE; ++column) {
            out << key(palette.pixels[row * ICON_SIZE + column]);
        }
        out << "\",\n";
    }
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: png-to-xpm PICTURE.png OUTPUT.inc\n";
        return 2;
    }
    RgbImage image;
    if (const std::string error = read_png(argv[1], &image); !error.empty()) {
        std::cerr << error << '\n';
        return 1;
    }
    if (image.width != ICON_SIZE || image.height != ICON_SIZE) {
        std::cerr << argv[1] << ": the icon must be " << ICON_SIZE << " x " << ICON_SIZE
                  << " pixels\n";
        return 1;
    }
    Palette palette = build_palette(image);
    if (palette.colours.size() < ICON_COLOURS) {
        std::cerr << argv[1] << ": the icon has " << palette.colours.size()
                  << " colours; draw it with at least " << ICON_COLOURS << '\n';
        return 1;
    }
    reduce(&palette, ICON_COLOURS);
    std::ofstream out(argv[2], std::ios::binary);
    write_xpm(out, argv[1], palette);
    if (!out.flush()) {
        std::cerr << argv[2] << ": cannot write\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
