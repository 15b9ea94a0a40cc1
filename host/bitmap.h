#pragma once

// A gauge bitmap as our host and the artwork generator hold it: 24-bit colour, top row first,
// one 0x00RRGGBB word per pixel. Pure black, 0x000000, is the colour key: where a bitmap is
// black the elements beneath it show through, as on the simulator's panels.
//
// The files are Windows bitmaps (BMP), 24 bits per pixel, rows bottom-up and padded to four
// bytes, as the resource compiler takes them into a module's resources.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gaugehost {

constexpr uint32_t COLOUR_KEY = 0x000000;

struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // width * height, row by row from the top; 0x00RRGGBB

  uint32_t at(int32_t x, int32_t y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// Reads a 24- or 32-bit uncompressed BMP file; false with the reason otherwise.
bool read_bmp(const std::filesystem::path& file, Bitmap& bitmap, std::string& why);

// Reads the same from the bytes of a bitmap resource or file in memory: a BITMAPINFOHEADER
// and its pixels, after the 14-byte file header when `with_file_header` is set.
bool decode_bmp(const unsigned char* bytes, size_t size, bool with_file_header, Bitmap& bitmap, std::string& why);

// Writes a 24-bit BMP file.
bool write_bmp(const std::filesystem::path& file, const Bitmap& bitmap, std::string& why);

// A digest of the size and every pixel (FNV-1a, 64 bits): two bitmaps with the same digest
// are the same pixel for pixel, for any difference that is not made on purpose.
uint64_t bitmap_digest(const Bitmap& bitmap);

}  // namespace gaugehost
