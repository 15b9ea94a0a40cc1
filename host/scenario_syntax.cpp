#include "host/scenario_syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/needle.h"
#include "host/text.h"

namespace gaugehost {

std::vector<std::string> split_words(const std::string& text, bool& ok) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, in_quotes = false;
  ok = true;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_quotes) {
      if (c == '"') {
        in_quotes = false;
      } else if (c == '\\' && i + 1 < text.size()) {
        char n = text[++i];
        switch (n) {
          case 'n': word += '\n'; break;
          case 't': word += '\t'; break;
          case '0': word += '\0'; break;
          case 'r': word += '\r'; break;
          default: word += n; break;
        }
      } else {
        word += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else if (c == '#' && !in_word) {
      break;
    } else if (c == '"') {
      in_quotes = in_word = true;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_quotes) ok = false;
  if (in_word) words.push_back(word);
  return words;
}

bool parse_number(const std::string& s, double& v) {
  if (s.empty()) return false;
  size_t slash = s.find('/');
  if (slash != std::string::npos) {
    double a, b;
    if (!parse_number(s.substr(0, slash), a) || !parse_number(s.substr(slash + 1), b) || b == 0) return false;
    v = a / b;
    return true;
  }
  const char* p = s.data();
  const char* end = s.data() + s.size();
  bool negative = *p == '-';
  const char* digits = negative || *p == '+' ? p + 1 : p;
  if (end - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    uint64_t u = 0;
    auto r = std::from_chars(digits + 2, end, u, 16);
    if (r.ec != std::errc() || r.ptr != end) return false;
    v = negative ? -static_cast<double>(u) : static_cast<double>(u);
    return true;
  }
  if (*p == '+') ++p;
  auto r = std::from_chars(p, end, v);
  return r.ec == std::errc() && r.ptr == end;
}

bool parse_expected(const std::string& s, Expected& e) {
  bool approx = !s.empty() && s[0] == '~';
  std::string t = approx ? s.substr(1) : s;
  if (!parse_number(t, e.value)) return false;
  if (approx) {
    size_t dot = t.find('.');
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    e.tolerance = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
  } else {
    e.tolerance = 1e-9 * std::max(1.0, std::fabs(e.value));
  }
  return true;
}

bool matches(const Expected& e, double found) {
  if (std::isnan(found)) return std::isnan(e.value);
  return std::fabs(found - e.value) <= e.tolerance;
}

bool matches_angle(const Expected& e, double found_degrees) {
  double diff = normalized_degrees(found_degrees - e.value);
  return diff <= e.tolerance || 360 - diff <= e.tolerance;
}

bool parse_event_pattern(const std::string& s, EventPattern& e, std::string& why) {
  e = {0, true, 0};
  size_t eq = s.find('=');
  double ev, arg = 0;
  if (!parse_number(s.substr(0, eq), ev) || ev < 0x10000 || ev > 0xFFFFFFFF || ev != std::floor(ev)) {
    why = "an event is written 0xNNNNN or 0xNNNNN=ARGUMENT, found " + quote_text(s);
    return false;
  }
  if (eq != std::string::npos) {
    if (!parse_number(s.substr(eq + 1), arg) || arg != std::floor(arg) || std::fabs(arg) > 2147483648.0) {
      why = "an event argument is a whole 32-bit number, found " + quote_text(s);
      return false;
    }
    e.any_argument = false;
    e.argument = static_cast<int32_t>(arg);
  }
  e.event = static_cast<uint32_t>(ev);
  return true;
}

bool matches(const EventPattern& p, const KeyEvent& k) {
  return p.event == k.event && (p.any_argument || p.argument == k.argument);
}

std::string event_text(const KeyEvent& k) { return hex_text(k.event) + "=" + std::to_string(k.argument); }

}  // namespace gaugehost
