#pragma once

// The small rules every gauge and law shares, in one place.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace cockpit {

// Bounds a value: the lower bound is applied first, then the upper one, so that a range
// given upside down yields the upper bound. A NaN passes through unchanged.
template <class T>
constexpr T limit(T value, T lo, T hi) {
  if (value < lo) value = lo;
  if (value > hi) value = hi;
  return value;
}

// Converts a double to an integer type by truncation towards zero, for every input: values
// beyond the type's range give its bounds, and NaN gives 0 (a plain conversion of those is
// undefined behaviour in C++).
template <class Int>
constexpr Int truncate_to(double value) {
  static_assert(std::is_integral_v<Int>);
  if (value != value) return 0;
  constexpr double min = static_cast<double>(std::numeric_limits<Int>::min());
  // The first double above the type's range: max + 1 is a power of two, so exact.
  constexpr double past_max = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
  if (value >= past_max) return std::numeric_limits<Int>::max();
  if (value <= min) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

// The host's tick counter runs at 18 ticks per second and wraps at 65536: the ticks from
// `then` to `now`, always 0 .. 65535 for counter values.
constexpr int tick_diff(int now, int then) {
  int d = now - then;
  if (d < 0) d += 65536;
  return d;
}

// Seconds of the simulator's clock from `then` to `now`, counted through the minute.
constexpr int second_diff(int now, int then) {
  int d = now - then;
  if (d < 0) d += 60;
  return d;
}

// Compares a fixed-width field with a name blank-padded to the same width, every character
// counting: "yaw" matches the field "yaw" followed by 17 blanks and nothing else. A name
// longer than the field never matches.
constexpr bool padded_equals(const char* field, size_t width, const char* name) {
  size_t i = 0;
  for (; i < width && name[i] != '\0'; ++i)
    if (field[i] != name[i]) return false;
  if (name[i] != '\0') return false;
  for (; i < width; ++i)
    if (field[i] != ' ') return false;
  return true;
}

}  // namespace cockpit
