/*
 * Converts between Windows bitmap bytes and the in-memory Bitmap, and hashes the result. Reading a
 * file loads it whole and hands it to the same decoder that takes a resource from memory; the
 * decoder checks headers, sides and length before it touches the Bitmap, so a refused image leaves
 * the caller's one as it was. Writing builds the complete file in memory first, then puts it out
 * in one go.
 */
#include "host/bitmap.h"

#include <fstream>
#include <iterator>

namespace gaugehost {
namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr size_t INFO_HEADER_SIZE = 40;
constexpr int32_t MAX_SIDE = 16384;  // no gauge bitmap is larger; a bigger one is damaged

// Built byte by byte, lowest first, so neither alignment nor the machine's byte order matters. The
// casts keep a top byte of 0x80 or more from being shifted into the sign of an int.
uint32_t u32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

}  // namespace

bool decode_bmp(const unsigned char* bytes, size_t size, bool with_file_header, Bitmap& bitmap, std::string& why) {
  size_t info = with_file_header ? FILE_HEADER_SIZE : 0;
  // The length is tested first, so the signature and the header fields read below lie within the
  // bytes.
  if (size < info + INFO_HEADER_SIZE || (with_file_header && (bytes[0] != 'B' || bytes[1] != 'M'))) {
    why = "not a bitmap";
    return false;
  }
  const unsigned char* h = bytes + info;
  const uint32_t header_size = u32(h);
  const auto width = static_cast<int32_t>(u32(h + 4));
  const auto raw_height = static_cast<int32_t>(u32(h + 8));
  const uint16_t bits = u16(h + 14);
  const uint32_t compression = u32(h + 16);
  if (header_size < INFO_HEADER_SIZE || (bits != 24 && bits != 32) || compression != 0) {
    why = "not an uncompressed 24- or 32-bit bitmap";
    return false;
  }
  // A negative height marks rows stored from the top; a positive one, rows stored from the bottom.
  const bool top_down = raw_height < 0;
  const int32_t height = top_down ? -raw_height : raw_height;
  // With sides of at most 16384 and 4 bytes a pixel, stride times height is at most 2^30, which
  // fits a size_t of 32 bits too.
  if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
    why = "a bitmap of " + std::to_string(width) + " x " + std::to_string(raw_height) + " pixels";
    return false;
  }
  const size_t bytes_per_pixel = bits / 8u;
  // Rows are padded to a multiple of four bytes: 5 pixels of 3 bytes take 15, and (15 + 3) / 4 * 4
  // gives 16.
  const size_t stride = (static_cast<size_t>(width) * bytes_per_pixel + 3) / 4 * 4;
  // A file states where its pixels begin; in a resource they follow the info header, whose own
  // size field allows for longer headers.
  const size_t offset = with_file_header ? u32(bytes + 10) : info + header_size;
  // Testing the offset first keeps the unsigned subtraction from wrapping round.
  if (offset > size || size - offset < stride * static_cast<size_t>(height)) {
    why = "a bitmap shorter than its pixels";
    return false;
  }
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (int32_t y = 0; y < height; ++y) {
    // In a bottom-up image of 3 rows, the top row (y = 0) is stored row 2.
    const int32_t row = top_down ? y : height - 1 - y;
    const unsigned char* p = bytes + offset + stride * static_cast<size_t>(row);
    // The bytes come as blue, green, red; the fourth byte of a 32-bit pixel is stepped over and
    // dropped.
    for (int32_t x = 0; x < width; ++x, p += bytes_per_pixel)
      bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
  }
  return true;
}

bool read_bmp(const std::filesystem::path& file, Bitmap& bitmap, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot read " + file.string();
    return false;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!decode_bmp(bytes.data(), bytes.size(), true, bitmap, why)) {
    why = file.string() + ": " + why;
    return false;
  }
  return true;
}

bool write_bmp(const std::filesystem::path& file, const Bitmap& bitmap, std::string& why) {
  const size_t stride = (static_cast<size_t>(bitmap.width) * 3 + 3) / 4 * 4;
  const size_t pixels = stride * static_cast<size_t>(bitmap.height);
  std::vector<unsigned char> out;
  out.reserve(FILE_HEADER_SIZE + INFO_HEADER_SIZE + pixels);
  out.push_back('B');
  out.push_back('M');
  put32(out, static_cast<uint32_t>(FILE_HEADER_SIZE + INFO_HEADER_SIZE + pixels));
  put32(out, 0);
  put32(out, static_cast<uint32_t>(FILE_HEADER_SIZE + INFO_HEADER_SIZE));
  put32(out, static_cast<uint32_t>(INFO_HEADER_SIZE));
  put32(out, static_cast<uint32_t>(bitmap.width));
  put32(out, static_cast<uint32_t>(bitmap.height));  // bottom-up
  put16(out, 1);                                     // planes
  put16(out, 24);                                    // bits per pixel
  put32(out, 0);                                     // no compression
  put32(out, static_cast<uint32_t>(pixels));
  put32(out, 2835);  // 72 dpi
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  // The positive height written above promises bottom-up rows, so the last row goes out first.
  for (int32_t y = bitmap.height - 1; y >= 0; --y) {
    for (int32_t x = 0; x < bitmap.width; ++x) {
      const uint32_t p = bitmap.at(x, y);
      out.push_back(static_cast<unsigned char>(p));
      out.push_back(static_cast<unsigned char>(p >> 8));
      out.push_back(static_cast<unsigned char>(p >> 16));
    }
    for (size_t pad = static_cast<size_t>(bitmap.width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!f) {
    why = "cannot write " + file.string();
    return false;
  }
  return true;
}

uint64_t bitmap_digest(const Bitmap& bitmap) {
  uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 0x100000001b3ull;
    }
  };
  // The sides go in before the pixels, so a 2 x 3 and a 3 x 2 bitmap with the same pixel sequence
  // feed different bytes to the digest.
  mix(static_cast<uint32_t>(bitmap.width));
  mix(static_cast<uint32_t>(bitmap.height));
  for (uint32_t p : bitmap.pixels) mix(p);
  return h;
}

}  // namespace gaugehost
