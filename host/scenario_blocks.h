#pragma once

// The typed values a scenario pokes into a named data block and expects of it. A block is
// little-endian, as the modules read and write it, on every platform.
//
// Contract:
//   - the types are i8 u8 i16 u16 i32 u32 (two's complement integers), f32 and f64 (IEEE);
//   - read_block_value gives the value of the type's bytes at `at`, exactly;
//   - write_block_value writes a value in the type's bytes at `at` and nothing else: a whole
//     number within an integer type's range, or for a float type any number within its range
//     (f32 rounds to the nearest float); false, with nothing written, when it does not fit.
// The caller checks that the type's bytes lie inside the block.

#include <cstddef>
#include <string>

namespace gaugehost {

struct BlockType {
  const char* name;
  size_t size;  // bytes
  bool is_float;
  bool is_signed;
};

// Null when `name` is not a type.
const BlockType* find_block_type(const std::string& name);
extern const char* const BLOCK_TYPE_LIST;  // "i8, u8, ... or f64", for messages

double read_block_value(const BlockType& t, const unsigned char* at);
bool write_block_value(const BlockType& t, double v, unsigned char* at);

}  // namespace gaugehost
