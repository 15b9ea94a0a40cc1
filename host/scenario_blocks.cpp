/*
 * Turns the bytes of a data block into a double and back, steered by a table row that gives a
 * type's width and kind. A caller looks the row up by name and hands it to the reader or the
 * writer. Both pass through a 64-bit integer moved byte by byte with shifts, so neither the
 * processor's byte order nor the alignment of the address matters.
 */
#include "host/scenario_blocks.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace gaugehost {
namespace {

constexpr BlockType TYPES[] = {
    //  name   bytes float  signed
    {"i8", 1, false, true},  {"u8", 1, false, false},  {"i16", 2, false, true}, {"u16", 2, false, false},
    {"i32", 4, false, true}, {"u32", 4, false, false}, {"f32", 4, true, true},  {"f64", 8, true, true},
};

}  // namespace

const char* const BLOCK_TYPE_LIST = "i8, u8, i16, u16, i32, u32, f32 or f64";

const BlockType* find_block_type(const std::string& name) {
  for (const BlockType& t : TYPES)
    if (name == t.name) return &t;
  return nullptr;
}

double read_block_value(const BlockType& t, const unsigned char* at) {
  uint64_t u = 0;
  for (size_t i = 0; i < t.size; ++i) u |= static_cast<uint64_t>(at[i]) << (8 * i);
  if (t.is_float) {
    if (t.size == 4) {
      uint32_t bits = static_cast<uint32_t>(u);
      float f;
      std::memcpy(&f, &bits, 4);
      return static_cast<double>(f);
    }
    double d;
    std::memcpy(&d, &u, 8);
    return d;
  }
  // Fills the bits above the type with the sign: an i8 byte 0xFE becomes 0xFFFFFFFFFFFFFFFE, which
  // is -2.
  if (t.is_signed && t.size < 8 && (u >> (8 * t.size - 1)) != 0)
    return static_cast<double>(static_cast<int64_t>(u | (~0ull << (8 * t.size))));
  return static_cast<double>(u);
}

bool write_block_value(const BlockType& t, double v, unsigned char* at) {
  uint64_t u;
  if (t.is_float) {
    if (t.size == 4) {
      // A finite double beyond the floats would be undefined to convert; the infinities
      // and NaN have floats of their own.
      if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
      float f = static_cast<float>(v);
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      u = bits;
    } else {
      std::memcpy(&u, &v, 8);
    }
  } else {
    double lo = t.is_signed ? -std::ldexp(1.0, static_cast<int>(8 * t.size - 1)) : 0;
    double hi = t.is_signed ? std::ldexp(1.0, static_cast<int>(8 * t.size - 1)) - 1
                            : std::ldexp(1.0, static_cast<int>(8 * t.size)) - 1;
    // NaN fails the first test because it differs from itself, and the infinities fail the bounds,
    // so the cast below sees whole numbers in range.
    if (v != std::floor(v) || v < lo || v > hi) return false;
    // The signed step is needed because converting a negative double straight to an unsigned type
    // is undefined.
    u = static_cast<uint64_t>(static_cast<int64_t>(v));
  }
  for (size_t i = 0; i < t.size; ++i) at[i] = static_cast<unsigned char>(u >> (8 * i));
  return true;
}

}  // namespace gaugehost
