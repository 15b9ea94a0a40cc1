/*
 * Turns the text of a scenario line into words, and words into checked values: numbers,
 * expectations, tokens, events, clock times and paths. Numbers are read in layers: parse_plain
 * takes one figure, parse_number adds the fraction bar, parse_value the non-finite words and
 * parse_expected a tolerance for the matchers. Tokens and events are looked up by name if they
 * start with a letter, and otherwise parsed as numbers and range-checked before the cast. Nothing
 * is kept between calls; a bad word is reported through the result, in places with a message in
 * `why`.
 */
#include "host/scenario_syntax.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/vocabulary.h"
#include "host/host_variables.h"
#include "host/needle.h"
#include "host/text.h"

namespace gaugehost {

// Quotes may open and close inside a word, so a"b c"d gives the single word ab cd. With a quote
// left open, `ok` is false and the unfinished word is still returned.
std::vector<std::string> split_words(const std::string& text, bool& ok) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, in_quotes = false;
  ok = true;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_quotes) {
      if (c == '"') {
        // Leaves in_word set, so text right after the quote joins the word, and "" counts as an
        // empty word instead of vanishing.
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
      // A # starts a comment at the start of a word; inside one, as in a#b, it is an ordinary
      // character.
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

namespace {

// A number without a fraction bar: an optional sign, then decimal or 0x hexadecimal digits.
Parsed parse_plain(const char* p, const char* end, double& v) {
  bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  // from_chars takes a minus sign itself, so without this test +-5 would be read as -5.
  if (p == end || *p == '-' || *p == '+') return Parsed::MALFORMED;
  if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    uint64_t u = 0;
    auto r = std::from_chars(p + 2, end, u, 16);
    // Tested before the range, so a figure that is both too large and followed by junk counts as
    // malformed.
    if (r.ptr != end) return Parsed::MALFORMED;
    if (r.ec == std::errc::result_out_of_range) return Parsed::UNREPRESENTABLE;
    if (r.ec != std::errc()) return Parsed::MALFORMED;
    // A double holds 53 significant bits: 0x20000000000001 would silently become another number.
    if (u != 0 && std::bit_width(u >> std::countr_zero(u)) > 53) return Parsed::UNREPRESENTABLE;
    v = negative ? -static_cast<double>(u) : static_cast<double>(u);
    return Parsed::OK;
  }
  double d = 0;
  auto r = std::from_chars(p, end, d);
  if (r.ptr != end) return Parsed::MALFORMED;
  if (r.ec == std::errc::result_out_of_range) return Parsed::UNREPRESENTABLE;
  if (r.ec != std::errc()) return Parsed::MALFORMED;
  if (!std::isfinite(d)) return Parsed::NOT_FINITE;  // written inf, infinity or nan
  v = negative ? -d : d;
  return Parsed::OK;
}

}  // namespace

// `v` is written only on success. 1/18 gives 0.0555..., while 1/2/3 is malformed because the
// second bar lands in the divisor's text.
Parsed parse_number(const std::string& s, double& v) {
  const char* begin = s.data();
  const char* end = s.data() + s.size();
  size_t slash = s.find('/');
  if (slash == std::string::npos) return parse_plain(begin, end, v);
  double a = 0, b = 0;
  Parsed pa = parse_plain(begin, begin + slash, a);
  if (pa != Parsed::OK) return pa;
  Parsed pb = parse_plain(begin + slash + 1, end, b);
  if (pb != Parsed::OK) return pb;
  if (b == 0) return Parsed::MALFORMED;
  double q = a / b;
  // Two valid figures can still have a quotient no double holds: 1e300/1e-300 overflows, and
  // 1e-300/1e300 would collapse to zero.
  if (!std::isfinite(q) || (q == 0 && a != 0)) return Parsed::UNREPRESENTABLE;
  v = q;
  return Parsed::OK;
}

Parsed parse_value(const std::string& s, double& v) {
  if (s == "nan")
    v = std::numeric_limits<double>::quiet_NaN();
  else if (s == "inf")
    v = std::numeric_limits<double>::infinity();
  else if (s == "-inf")
    v = -std::numeric_limits<double>::infinity();
  else
    return parse_number(s, v);
  return Parsed::OK;
}

Parsed parse_expected(const std::string& s, Expected& e) {
  bool approx = !s.empty() && s[0] == '~';
  std::string t = approx ? s.substr(1) : s;
  Parsed p = parse_value(t, e.value);
  if (p != Parsed::OK) return p;
  if (approx) {
    size_t dot = t.find('.');
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    // Half a unit of the last decimal written: ~124.2 has one decimal, so the tolerance is 0.05.
    // The tiny factor keeps a value on the edge from being lost to rounding.
    e.tolerance = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
  } else {
    // Leaves room for rounding in the last digits, relative to the value above 1 and absolute
    // below it.
    e.tolerance = 1e-9 * std::max(1.0, std::fabs(e.value));
  }
  return Parsed::OK;
}

bool matches(const Expected& e, double found) {
  // An expected NaN has to be matched explicitly, as NaN equals nothing. Infinities are compared
  // directly because their difference would be NaN.
  if (std::isnan(e.value) || std::isnan(found)) return std::isnan(e.value) && std::isnan(found);
  if (std::isinf(e.value) || std::isinf(found)) return e.value == found;
  return std::fabs(found - e.value) <= e.tolerance;
}

bool matches_angle(const Expected& e, double found_degrees) {
  if (!std::isfinite(e.value) || !std::isfinite(found_degrees)) return matches(e, found_degrees);
  double diff = normalized_degrees(found_degrees - e.value);
  // Measures the distance both ways round the circle: with 0 expected and 359.8 found, diff is
  // 359.8 but 360 - diff is 0.2, which ~0 accepts.
  return diff <= e.tolerance || 360 - diff <= e.tolerance;
}

namespace {

// A word that starts with a letter names an entry of the vocabulary.
bool is_name(const std::string& s) {
  return !s.empty() && ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z'));
}

}  // namespace

// The simulator's vocabulary is searched before the host's own variables, so it wins if both have
// the name. `token` is left alone on failure, and `why` has meaning only then.
bool parse_token(const std::string& s, uint32_t& token, std::string& why) {
  if (is_name(s)) {
    const sim::VariableEntry* v = sim::find_variable(s);
    if (v == nullptr) v = find_host_variable(s);
    if (v == nullptr) {
      why = "the vocabulary has no variable named " + quote_text(s);
      return false;
    }
    token = v->token;
    return true;
  }
  double v = 0;
  if (parse_number(s, v) != Parsed::OK)
    why = "a token must be a number or a variable's name, found " + quote_text(s);
  else if (v != std::floor(v))
    why = "a token must be a whole number";
  else if (v < 0 || v > 0xFFFFFFFF)
    why = "a token is 0 .. 0xFFFFFFFF";
  else
    why.clear();
  if (!why.empty()) return false;
  token = static_cast<uint32_t>(v);
  return true;
}

bool parse_event(const std::string& s, uint32_t& event) {
  if (is_name(s)) {
    const sim::EventEntry* e = sim::find_event(s);
    if (e != nullptr) event = e->id;
    return e != nullptr;
  }
  double v = 0;
  // Numeric events start at 0x10000, so a smaller number is refused. The upper bound keeps the
  // cast below defined.
  if (parse_number(s, v) != Parsed::OK || v != std::floor(v) || v < 0x10000 || v > 0xFFFFFFFF) return false;
  event = static_cast<uint32_t>(v);
  return true;
}

// Without an = the pattern accepts any argument; 0x10001=-3 accepts only -3. `e` is reset first
// and may be partly filled when the result is false, so use it only after success.
bool parse_event_pattern(const std::string& s, EventPattern& e, std::string& why) {
  e = {0, true, 0};
  size_t eq = s.find('=');
  // With no = in the word, `eq` is npos and substr returns the whole word.
  if (!parse_event(s.substr(0, eq), e.event)) {
    why = "an event is written 0xNNNNN or NAME, then =ARGUMENT or nothing, found " + quote_text(s);
    return false;
  }
  if (eq == std::string::npos) return true;
  double arg = 0;
  if (parse_number(s.substr(eq + 1), arg) != Parsed::OK || arg != std::floor(arg) || arg < INT32_MIN ||
      arg > INT32_MAX) {
    why = "an event argument is a whole 32-bit number, -2147483648 .. 2147483647, found " + quote_text(s);
    return false;
  }
  e.any_argument = false;
  e.argument = static_cast<int32_t>(arg);
  return true;
}

bool matches(const EventPattern& p, const KeyEvent& k) {
  return p.event == k.event && (p.any_argument || p.argument == k.argument);
}

std::string event_text(const KeyEvent& k) {
  const sim::EventEntry* e = sim::find_event(k.event);
  return (e != nullptr ? std::string(e->name) : hex_text(k.event)) + "=" + std::to_string(k.argument);
}

// Each field takes one or two digits, so 7:05:09 is valid and gives 25200 + 300 + 9 = 25509.
// 24:00:00 is refused.
bool parse_clock(const std::string& s, int64_t& seconds_of_day) {
  int field[3] = {0, 0, 0};
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && (at >= s.size() || s[at++] != ':')) return false;
    size_t start = at;
    // Stops after three digits, enough to recognise a field as too long while keeping the sum far
    // from overflow.
    for (; at < s.size() && at - start < 3 && s[at] >= '0' && s[at] <= '9'; ++at)
      field[i] = field[i] * 10 + (s[at] - '0');
    if (at == start || at - start > 2) return false;
  }
  if (at != s.size() || field[0] > 23 || field[1] > 59 || field[2] > 59) return false;
  seconds_of_day = field[0] * 3600 + field[1] * 60 + field[2];
  return true;
}

namespace {

// Names Windows gives to devices, in any folder and with any extension.
bool is_device_name(const std::string& name) {
  // Cuts at the first dot, so nul.tar.gz is still recognised as NUL. COM and LPT count with one
  // digit from 1 to 9; COM10 passes.
  std::string base = name.substr(0, name.find('.'));
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' &&
         base[3] <= '9';
}

}  // namespace

// Checks the path as a whole first, then each part between slashes, and stops at the first fault.
// Empty parts and "." are accepted. It works on the text alone and never consults the disk.
bool check_sim_path(const std::string& path, std::string& why) {
  const std::string shown = quote_text(path);
  why.clear();
  if (path.empty() || path[0] == '/' || path[0] == '\\')
    why = "a path in the simulator's folder must be relative, found " + shown;
  else if (path.find(':') != std::string::npos)
    why = "a path in the simulator's folder has no drive and no colon, found " + shown;
  else if (path.find('\\') != std::string::npos)
    why = "a path in the simulator's folder separates its folders with /, found " + shown;
  if (!why.empty()) return false;
  size_t start = 0;
  while (start <= path.size()) {
    // The last part has no slash after it, so min turns npos into the path's length; `start` then
    // moves past the end and the loop finishes.
    size_t end = std::min(path.find('/', start), path.size());
    std::string part = path.substr(start, end - start);
    start = end + 1;
    // Comes before the trailing-dot rule, which would also catch ".." but give a less fitting
    // message.
    if (part == "..")
      why = "a path in the simulator's folder may not climb out of it: " + shown;
    else if (part.find_first_of("<>\"|?*") != std::string::npos ||
             std::any_of(part.begin(), part.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
      why =
          "a name in the simulator's folder may not hold < > \" | ? * or control characters, found " + shown;
    else if (part != "." && !part.empty() && (part.back() == '.' || part.back() == ' '))
      why = "a name in the simulator's folder may not end in a dot or a blank, found " + shown;
    else if (is_device_name(part))
      why = "a name in the simulator's folder may not be a device name such as NUL, found " + shown;
    if (!why.empty()) return false;
  }
  return true;
}

}  // namespace gaugehost
