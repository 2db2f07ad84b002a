// A minimal PNG writer: the image data goes into zlib "stored" blocks, so
// no compression library is needed; the files are big but plain.
#include "tools/png_writer.h"

#include <cstdio>
#include <vector>

namespace {

// Turns pixels into a PNG held in memory, then writes it out in one pass. WritePng lays out the
// raw scanlines, wraps them in a zlib stream and hands that to WriteChunk, which frames each part
// with its length and CRC. The chunks must go out as IHDR, IDAT, IEND.
uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void WriteChunk(std::FILE* f, const char type[5], const std::vector<uint8_t>& data) {
    std::vector<uint8_t> buf;
    PutU32(buf, static_cast<uint32_t>(data.size()));
    buf.insert(buf.end(), type, type + 4);
    buf.insert(buf.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, hence the skip of 4 bytes.
    PutU32(buf, Crc32(buf.data() + 4, buf.size() - 4));
    std::fwrite(buf.data(), 1, buf.size(), f);
}

}  // namespace

bool WritePng(const char* path, int width, int height, const uint32_t* pixels) {
    // Raw scanlines: filter byte 0, then R, G, B.
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (width * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }
    // zlib stream of stored blocks of at most 65535 bytes, then Adler-32.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // The body runs at least once, so even empty data gets its final block. 100000 bytes give a
    // block of 65535 with flag 0, then one of 34465 with flag 1.
    do {
        size_t len = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
        bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        // Block lengths are low byte first, unlike PutU32, and are followed by their complement:
        // 34465 is written A1 86 5E 79.
        z.push_back(static_cast<uint8_t>(len));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(~len));
        z.push_back(static_cast<uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
        pos += len;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);

    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(kSignature, 1, 8, f);
    std::vector<uint8_t> ihdr;
    PutU32(ihdr, static_cast<uint32_t>(width));
    PutU32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    WriteChunk(f, "IHDR", ihdr);
    WriteChunk(f, "IDAT", z);
    WriteChunk(f, "IEND", {});
    return std::fclose(f) == 0;
}
