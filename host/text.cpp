/*
 * Builds the host's printed text with std::to_chars, which ignores the locale and so leaves no
 * decimal comma to chance.
 */
#include "host/text.h"

#include <charconv>
#include <cmath>

namespace gaugehost {

std::string number_text(double v) {
  if (v == 0) v = 0;  // no "-0"
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
  return std::string(buf, r.ptr);
}

std::string fixed_text(double v, int decimals) {
  // The largest double has 309 digits before the point, so with sign and point 89 decimals still
  // fit.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  // -0.001 to two decimals comes out as "-0.00" and loses its sign; "-0.01" keeps it.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string hex_text(uint32_t v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c >= 'a') c = static_cast<char>(c - 'a' + 'A');
  return "0x" + s;
}

std::string quote_text(const std::string& s) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (char ch : s) {
    // As unsigned, a byte such as 0xC2 indexes digits[] with 12 and 2, never negatively.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace gaugehost
