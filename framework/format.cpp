/*
 * Formats text printf-style from a list of typed arguments into a bounded buffer. `format_args`
 * walks the format string once, copies plain characters, and parses each percent specification
 * into a `Conversion` that one of the format functions then carries out. Those functions draw
 * values from one shared `Args` cursor, so arguments are used strictly in the order the format
 * asks for them. Numbers, text and characters then pass through `emit`, which does the padding,
 * into one `Sink`, which cuts the output at the capacity but still counts its full length.
 */
#include "framework/format.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "framework/helpers.h"

namespace cockpit {
namespace {

// Writes into the caller's buffer up to its capacity and counts everything offered.
class Sink {
 public:
  Sink(char* buffer, size_t max_chars) : buffer_(buffer), max_(max_chars) {}
  void put(char c) {
    // Counting goes on past the capacity and with a null buffer, so a caller can measure the text
    // without storing it.
    if (buffer_ != nullptr && length_ < max_) buffer_[length_] = c;
    ++length_;
  }
  void put(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i) put(s[i]);
  }
  void fill(char c, size_t n) {
    for (size_t i = 0; i < n; ++i) put(c);
  }
  size_t finish() {
    // The terminator can land at index `max_`, so the buffer needs room for `max_chars` + 1
    // characters. With a capacity of 4, "12345" is stored as "1234" and 5 is returned.
    if (buffer_ != nullptr) buffer_[length_ < max_ ? length_ : max_] = '\0';
    return length_;
  }

 private:
  char* buffer_;
  size_t max_;
  size_t length_ = 0;
};

constexpr int64_t kMaxStarWidth = 1000;
constexpr int64_t kMaxStarPrecision = 1000;
constexpr int kMaxRealPrecision = 100;  // beyond any element's width; keeps the buffer finite

// A precision of -1 means none was given, which differs from 0: an integer zero with precision 0
// prints no digits at all.
struct Conversion {
  bool left = false, plus = false, space = false, zero = false, alt = false;
  int width = 0;
  int precision = -1;
  char conversion = 0;
};

// The argument's own kind decides how it is read, and the conversion only asks for a form. A
// missing argument reads as 0 or empty text, and one of an unsuitable kind does too but is still
// used up.
class Args {
 public:
  Args(const FormatArg* args, size_t count) : args_(args), count_(count) {}
  const FormatArg* next() { return index_ < count_ ? &args_[index_++] : nullptr; }

  int64_t as_integer() {
    const FormatArg* a = next();
    if (a == nullptr) return 0;
    switch (a->kind) {
      case FormatArg::INTEGER: return a->i;
      case FormatArg::UNSIGNED: return static_cast<int64_t>(a->u);
      case FormatArg::REAL: return truncate_to<int64_t>(a->d);
      default: return 0;
    }
  }
  // An unsigned conversion of a signed argument sees the argument's 32-bit pattern, as an
  // int passed to %u or %x does in C.
  uint64_t as_unsigned() {
    const FormatArg* a = next();
    if (a == nullptr) return 0;
    switch (a->kind) {
      case FormatArg::INTEGER:
        // Values outside the 32-bit signed range keep all 64 bits: -1 in hexadecimal gives
        // ffffffff, while 5000000000 stays whole.
        if (a->i >= INT32_MIN && a->i <= INT32_MAX)
          return static_cast<uint32_t>(static_cast<int32_t>(a->i));
        return static_cast<uint64_t>(a->i);
      case FormatArg::UNSIGNED: return a->u;
      case FormatArg::REAL: return static_cast<uint64_t>(truncate_to<int64_t>(a->d));
      default: return 0;
    }
  }
  double as_real() {
    const FormatArg* a = next();
    if (a == nullptr) return 0;
    switch (a->kind) {
      case FormatArg::INTEGER: return static_cast<double>(a->i);
      case FormatArg::UNSIGNED: return static_cast<double>(a->u);
      case FormatArg::REAL: return a->d;
      default: return 0;
    }
  }
  const char* as_text() {
    const FormatArg* a = next();
    if (a == nullptr || a->kind != FormatArg::TEXT) return "";
    return a->s != nullptr ? a->s : "(null)";
  }

 private:
  const FormatArg* args_;
  size_t count_;
  size_t index_ = 0;
};

// Emits sign/prefix, zero or blank padding and the body as printf lays them out.
void emit(Sink& out, const Conversion& conv, const char* prefix, size_t prefix_len, const char* body,
          size_t body_len, size_t leading_zeros, bool zero_pad) {
  size_t len = prefix_len + leading_zeros + body_len;
  const size_t width = conv.width > 0 ? static_cast<size_t>(conv.width) : 0;
  size_t pad = width > len ? width - len : 0;
  // Blanks go before the sign but zeros go after it: -42 with "%06d" has length 3 and pad 3,
  // giving "-00042". Left alignment overrides zero padding.
  if (!conv.left && !zero_pad) out.fill(' ', pad);
  out.put(prefix, prefix_len);
  if (!conv.left && zero_pad) out.fill('0', pad);
  out.fill('0', leading_zeros);
  out.put(body, body_len);
  if (conv.left) out.fill(' ', pad);
}

void format_integer(Sink& out, const Conversion& conv, Args& args) {
  char prefix[3] = {};
  size_t prefix_len = 0;
  uint64_t magnitude;
  int base = 10;
  bool upper = false;
  if (conv.conversion == 'd' || conv.conversion == 'i') {
    int64_t v = args.as_integer();
    // Negating in unsigned arithmetic keeps the most negative 64-bit value defined; as a signed
    // negation it would overflow.
    magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    if (v < 0) prefix[prefix_len++] = '-';
    else if (conv.plus) prefix[prefix_len++] = '+';
    else if (conv.space) prefix[prefix_len++] = ' ';
  } else {
    magnitude = args.as_unsigned();
    if (conv.conversion == 'x' || conv.conversion == 'X') base = 16;
    if (conv.conversion == 'o') base = 8;
    upper = conv.conversion == 'X';
    if (conv.alt && base == 16 && magnitude != 0) {
      prefix[prefix_len++] = '0';
      prefix[prefix_len++] = upper ? 'X' : 'x';
    }
  }
  char digits[32];
  size_t n = 0;
  if (!(conv.precision == 0 && magnitude == 0)) {
    auto r = std::to_chars(digits, digits + sizeof digits, magnitude, base);
    n = static_cast<size_t>(r.ptr - digits);
    if (upper)
      for (size_t i = 0; i < n; ++i)
        if (digits[i] >= 'a') digits[i] = static_cast<char>(digits[i] - 'a' + 'A');
  }
  const size_t precision = conv.precision > 0 ? static_cast<size_t>(conv.precision) : 0;
  size_t zeros = precision > n ? precision - n : 0;
  // The alternate octal form needs a leading zero only if none is there yet: 8 gives "010", 0
  // stays "0". Testing `n` first avoids reading `digits` when nothing was written to it.
  if (conv.alt && base == 8 && zeros == 0 && (n == 0 || digits[0] != '0')) zeros = 1;
  // A given precision switches zero padding off: 7 with "%05.3d" becomes "  007".
  emit(out, conv, prefix, prefix_len, digits, n, zeros, conv.zero && conv.precision < 0);
}

void format_real(Sink& out, const Conversion& conv, Args& args) {
  double v = args.as_real();
  char lower = static_cast<char>(conv.conversion | 0x20);
  bool upper = conv.conversion != lower;
  // Infinity minus itself and NaN minus itself are both NaN, so this holds for finite values only.
  bool finite = v - v == 0;
  int precision = conv.precision < 0 ? 6 : conv.precision;
  // With this limit the longest fixed result is a sign, 309 digits, a point and 100 decimals, 411
  // characters, which fits `text`.
  if (precision > kMaxRealPrecision) precision = kMaxRealPrecision;
  std::chars_format style = lower == 'f' ? std::chars_format::fixed
                          : lower == 'e' ? std::chars_format::scientific
                                         : std::chars_format::general;
  // This also keeps the `precision - 1` below from going negative.
  if (lower == 'g' && precision == 0) precision = 1;
  // Room for the largest fixed-notation double: 309 integer digits and the fraction.
  char text[420];
  char* const text_end = text + sizeof text;
  std::to_chars_result r;
  if (conv.alt && finite && lower == 'g') {
    // The alternate %g keeps its trailing zeros, which the general style drops, so the
    // choice between the two notations is made here as printf makes it: from the exponent
    // X the number has once rounded to `precision` digits, fixed notation with
    // precision - 1 - X decimals when precision > X >= -4, else scientific.
    r = std::to_chars(text, text_end, v, std::chars_format::scientific, precision - 1);
    const char* e = std::find(text, r.ptr, 'e');
    int exponent = 0;
    // `from_chars` accepts a minus sign but not a plus, so the plus is stepped over.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    if (exponent < precision && exponent >= -4)
      r = std::to_chars(text, text_end, v, std::chars_format::fixed, precision - 1 - exponent);
  } else {
    r = std::to_chars(text, text_end, v, style, precision);
  }
  size_t n = static_cast<size_t>(r.ptr - text);
  const char* body = text;
  char prefix[1];
  size_t prefix_len = 0;
  // The sign is taken from the text rather than by comparing the value, so negative zero keeps its
  // minus. Splitting it off lets zero padding go between sign and digits.
  if (n > 0 && text[0] == '-') {
    prefix[prefix_len++] = '-';
    ++body;
    --n;
  } else if (conv.plus) {
    prefix[prefix_len++] = '+';
  } else if (conv.space) {
    prefix[prefix_len++] = ' ';
  }
  // The alternate form always writes the decimal point, before the exponent if there is one.
  char with_point[sizeof text + 1];
  // For example, 5 with "%#.0e" turns from "5e+00" into "5.e+00".
  if (conv.alt && finite && std::memchr(body, '.', n) == nullptr) {
    const char* e = static_cast<const char*>(std::memchr(body, 'e', n));
    size_t mantissa = e != nullptr ? static_cast<size_t>(e - body) : n;
    std::memcpy(with_point, body, mantissa);
    with_point[mantissa] = '.';
    std::memcpy(with_point + mantissa + 1, body + mantissa, n - mantissa);
    ++n;
    body = with_point;
  }
  char upper_text[sizeof text + 1];
  if (upper) {
    for (size_t i = 0; i < n; ++i)
      upper_text[i] = body[i] >= 'a' && body[i] <= 'z' ? static_cast<char>(body[i] - 32) : body[i];
    body = upper_text;
  }
  // Infinity and NaN are padded with blanks even when the zero flag is set.
  emit(out, conv, prefix, prefix_len, body, n, 0, conv.zero && finite);
}

void format_text(Sink& out, const Conversion& conv, Args& args) {
  const char* s = args.as_text();
  // The whole string is measured before the precision cuts it, so it must be terminated in any
  // case.
  size_t n = std::strlen(s);
  if (conv.precision >= 0 && static_cast<size_t>(conv.precision) < n) n = static_cast<size_t>(conv.precision);
  emit(out, conv, nullptr, 0, s, n, 0, false);
}

void format_char(Sink& out, const Conversion& conv, Args& args) {
  char c = static_cast<char>(args.as_integer());
  emit(out, conv, nullptr, 0, &c, 1, 0, false);
}

}  // namespace

// A star width, a star precision and the value take their arguments in that order. The result
// excludes the terminator, and one above `max_chars` means the text was cut.
size_t format_args(char* buffer, size_t max_chars, const char* format, const FormatArg* list,
                   size_t arg_count) {
  Sink out(buffer, max_chars);
  Args args(list, arg_count);
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out.put(*p);
      continue;
    }
    const char* start = p++;
    Conversion conv;
    // Flags may come in any order and repeat. A leading 0 is taken here, so it never counts as a
    // width digit.
    for (;; ++p) {
      if (*p == '-') conv.left = true;
      else if (*p == '+') conv.plus = true;
      else if (*p == ' ') conv.space = true;
      else if (*p == '0') conv.zero = true;
      else if (*p == '#') conv.alt = true;
      else break;
    }
    if (*p == '*') {
      // Held to the limit before the sign is taken off, so that no width overflows.
      int64_t w = limit<int64_t>(args.as_integer(), -kMaxStarWidth, kMaxStarWidth);
      // A negative star width means left alignment: -5 pads 42 to "42   ".
      if (w < 0) {
        conv.left = true;
        w = -w;
      }
      conv.width = static_cast<int>(w);
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') conv.width = limit(conv.width * 10 + (*p++ - '0'), 0, 100000);
    }
    if (*p == '.') {
      ++p;
      // A point with no digits after it means precision 0.
      conv.precision = 0;
      if (*p == '*') {
        int64_t q = args.as_integer();
        // A negative star precision counts as not given.
        conv.precision = q < 0 ? -1 : static_cast<int>(limit<int64_t>(q, 0, kMaxStarPrecision));
        ++p;
      } else {
        while (*p >= '0' && *p <= '9')
          conv.precision = limit(conv.precision * 10 + (*p++ - '0'), 0, 100000);
      }
    }
    while (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'z' || *p == 'j' || *p == 't') ++p;
    // Length modifiers are skipped without being recorded, because each argument carries its own
    // type.
    conv.conversion = *p;
    switch (*p) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
        format_integer(out, conv, args);
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        format_real(out, conv, args);
        break;
      case 's': format_text(out, conv, args); break;
      case 'c': format_char(out, conv, args); break;
      case '%': out.put('%'); break;
      case '\0':
        // The format ended inside a specification, so its text is output as it stands. Returning
        // here keeps the loop from stepping past the terminator.
        out.put(start, static_cast<size_t>(p - start));
        return out.finish();
      default:
        // An unknown conversion is copied through unchanged and takes no value argument.
        out.put(start, static_cast<size_t>(p - start + 1));
        break;
    }
  }
  return out.finish();
}

}  // namespace cockpit
