// Packs PNG pictures of one icon at several sizes into a Windows .ico file,
// each picture stored as it is (Windows reads PNG inside .ico files).
//
// Usage: png-to-ico OUTPUT.ico PICTURE.png...
// Every picture must be square, at most 256 pixels.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string path;
    std::vector<unsigned char> bytes;
    unsigned width = 0;
    unsigned height = 0;
};

unsigned BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<unsigned>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
           bytes[at + 3];
}

// Reads the picture and its size from its header; answers an error or "".
std::string ReadPicture(const std::string& path, Picture* picture) {
    std::ifstream in(path, std::ios::binary);
    picture->path = path;
    picture->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (picture->bytes.size() < 24 ||
        !std::equal(std::begin(signature), std::end(signature), picture->bytes.begin())) {
        return path + ": not a PNG picture";
    }
    picture->width = BigEndian32(picture->bytes, 16);  // in the IHDR chunk
    picture->height = BigEndian32(picture->bytes, 20);
    if (picture->width != picture->height || picture->width == 0 || picture->width > 256) {
        return path + ": an icon picture must be square and at most 256 pixels";
    }
    return {};
}

void Write16(std::ostream& out, unsigned value) {
    out.put(static_cast<char>(value & 0xFF)).put(static_cast<char>(value >> 8 & 0xFF));
}

void Write32(std::ostream& out, unsigned value) {
    Write16(out, value & 0xFFFF);
    Write16(out, value >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: png-to-ico OUTPUT.ico PICTURE.png...\n";
        return 2;
    }
    std::vector<Picture> pictures(static_cast<std::size_t>(argc - 2));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (const std::string error = ReadPicture(argv[i + 2], &pictures[i]); !error.empty()) {
            std::cerr << error << '\n';
            return 1;
        }
    }
    std::ofstream out(argv[1], std::ios::binary);
    Write16(out, 0);  // reserved
    Write16(out, 1);  // an icon
    Write16(out, static_cast<unsigned>(pictures.size()));
    unsigned offset = 6 + 16 * static_cast<unsigned>(pictures.size());
    for (const Picture& picture : pictures) {
        out.put(static_cast<char>(picture.width % 256));  // 0 stands for 256
        out.put(static_cast<char>(picture.height % 256));
        out.put(0);        // no palette
        out.put(0);        // reserved
        Write16(out, 1);   // colour planes
        Write16(out, 32);  // bits a pixel
        Write32(out, static_cast<unsigned>(picture.bytes.size()));
        Write32(out, offset);
        offset += static_cast<unsigned>(picture.bytes.size());
    }
    for (const Picture& picture : pictures) {
        out.write(reinterpret_cast<const char*>(picture.bytes.data()),
                  static_cast<std::streamsize>(picture.bytes.size()));
    }
    if (!out.flush()) {
        std::cerr << argv[1] << ": cannot write\n";
        return 1;
    }
    return 0;
}
