#pragma once

// printf-style text for string elements, bounded by the element's buffer.
//
// `format_text(buffer, max_chars, format, args...)` writes at most `max_chars` characters and
// a terminating zero, so a buffer of max_chars + 1 characters never overflows. Whenever the
// whole text fits it is the text that the C library's printf gives for the same format and
// values; when it does not, the first max_chars characters are kept. Returns the length the
// whole text has, so a caller can tell that it was cut.
//
// Conversions: d i u x X c s f F e E g G % with the flags - + space 0 #, a width and a
// precision (numbers or *). An argument of the wrong kind is converted rather than
// misread: a double for %d is truncated towards zero (saturating), an integer for %f is
// widened. Floating-point text is correctly rounded and the same on every platform.
//
// A * width or precision takes any integer argument: a negative * width means the - flag
// and the width's magnitude, a negative * precision means none, as in printf. Beyond these
// limits the text is no longer printf's: a * width or precision is held to 1000 (so the
// most negative integer as a width aligns left in 1000 characters), a width or precision
// written as digits to 100000, and the precision of f F e E g G, written or *, to 100.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace cockpit {

struct FormatArg {
  enum Kind : uint8_t { INTEGER, UNSIGNED, REAL, TEXT } kind;
  union {
    int64_t i;
    uint64_t u;
    double d;
    const char* s;
  };
};

template <class T>
constexpr FormatArg format_arg(T v) {
  FormatArg a{};
  if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    a.kind = FormatArg::TEXT;
    a.s = v;
  } else if constexpr (std::is_floating_point_v<T>) {
    a.kind = FormatArg::REAL;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    a.kind = FormatArg::INTEGER;
    a.i = v;
  } else {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "format_text: unsupported argument");
    a.kind = FormatArg::UNSIGNED;
    a.u = static_cast<uint64_t>(v);
  }
  return a;
}

size_t format_args(char* buffer, size_t max_chars, const char* format, const FormatArg* args,
                   size_t arg_count);

template <class... Args>
size_t format_text(char* buffer, size_t max_chars, const char* format, Args... args) {
  const FormatArg list[sizeof...(Args) + 1] = {format_arg(args)..., format_arg(0)};
  return format_args(buffer, max_chars, format, list, sizeof...(Args));
}

}  // namespace cockpit
