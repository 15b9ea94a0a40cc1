#include "framework/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstdio>
#include <string>

using cockpit::format_text;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The text format_text gives in a buffer of `max` characters, checking that nothing is
// written past the terminator.
template <class... Args>
std::string bounded(size_t max, const char* format, Args... args) {
  char buffer[64];
  std::fill(std::begin(buffer), std::end(buffer), '#');
  format_text(buffer, max, format, args...);
  for (size_t i = max + 1; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << "written past " << max;
  return buffer;
}

// The C library's text, the truth the formatter is held to.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <class... Args>
std::string printf_text(const char* format, Args... args) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}
#pragma GCC diagnostic pop

}  // namespace

// Whenever the text fits, it is the C library's text for the same format and values.
TEST(FormatText, GivesThePrintfTextWhenItFits) {
  EXPECT_EQ(bounded(40, "%d", 42), printf_text("%d", 42));
  EXPECT_EQ(bounded(40, "%4d|%-4d|%04d", -7, 7, 7), printf_text("%4d|%-4d|%04d", -7, 7, 7));
  EXPECT_EQ(bounded(40, "0%2d|%3d|%d%2d", 45, 888, 1, 5), printf_text("0%2d|%3d|%d%2d", 45, 888, 1, 5));
  EXPECT_EQ(bounded(40, "%+d % d %x %X %#x", 5, 5, 255, 255, 255), printf_text("%+d % d %x %X %#x", 5, 5, 255, 255, 255));
  EXPECT_EQ(bounded(40, "%.3d|%.0d|%5.2d", 7, 0, 3), printf_text("%.3d|%.0d|%5.2d", 7, 0, 3));
  EXPECT_EQ(bounded(40, "1%d%d.%d%d", 1, 8, 7, 5), "118.75");
  EXPECT_EQ(bounded(40, "%s|%5s|%-5s|%.2s", "ab", "ab", "ab", "abc"), printf_text("%s|%5s|%-5s|%.2s", "ab", "ab", "ab", "abc"));
  EXPECT_EQ(bounded(40, "%c%%", 'x'), "x%");
  EXPECT_EQ(bounded(40, "%*d|%-*d", 4, 1, 3, 2), printf_text("%*d|%-*d", 4, 1, 3, 2));
  const double values[] = {0.0, 344.5, -0.05, 0.05, 0.125, 2.5, 99.94, 99.95, 1234.5678, 1e21, -1e-7, 888.8};
  for (double v : values)
    for (const char* f : {"%f", "%6.1f", "%5.1f", "%4.1f", "%6.2f", "%.0f", "%e", "%.3e", "%g", "%G", "%10.4g", "%+.2f", "%08.2f"})
      EXPECT_EQ(bounded(63, f, v), printf_text(f, v)) << f << " of " << v;
  for (double v : {INF, -INF, NaN})
    for (const char* f : {"%f", "%5.1f", "%F", "%g"}) EXPECT_EQ(bounded(40, f, v), printf_text(f, v)) << f;
}

// The # flag always writes the decimal point of e, E, f, F, g and G, and keeps the trailing
// zeros of g and G, as printf does.
TEST(FormatText, GivesThePrintfAlternateForm) {
  struct Case {
    const char* format;
  } cases[] = {
      {"%#.0e"},     // no digit after the point
      {"%#.0E"},
      {"%#e"},       // the point is there anyway
      {"%#.0f"},
      {"%#g"},       // trailing zeros kept
      {"%#.0g"},     // precision 0 counts as 1
      {"%#.1G"},
      {"%#.3g"},     // 100 fills all three digits: "100."
      {"%#.2g"},     // 100 goes scientific
      {"%#010.0e"},  // zero padding after the sign
      {"%#-9.1g|"},  // left aligned
  };
  const double values[] = {1.0, 0.0, -2.5, 100.0, 9.9999995, 0.0001, 1e-5, 123456789.0, 1e21, INF, NaN};
  for (const Case& c : cases)
    for (double v : values) EXPECT_EQ(bounded(63, c.format, v), printf_text(c.format, v)) << c.format << " of " << v;
}

// A * width or precision of any integer is well defined, and held to 1000: the text is the
// first 20 characters, the length that of the whole text.
TEST(FormatText, TakesAnyStarWidthAndPrecision) {
  struct Case {
    const char* format;
    int64_t star;
    std::string text;
    size_t full_length;
  } cases[] = {
      {"%*d|", -5, printf_text("%*d|", -5, 7), 6},                // negative width: left aligned
      {"%*d|", INT64_MIN, "7" + std::string(19, ' '), 1001},       // most negative width: left, 1000
      {"%*d|", INT64_MAX, std::string(20, ' '), 1001},             // widest: 1000
      {"%.*d", -3, printf_text("%.*d", -3, 7), 1},                 // negative precision: none
      {"%.*d", INT64_MIN, printf_text("%.*d", -1, 7), 1},
      {"%.*d", INT64_MAX, std::string(20, '0'), 1000},             // 999 zeros and the 7
      {"%.*f", 5000, "7." + std::string(18, '0'), 102},            // a real number: 100 decimals
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bounded(20, c.format, c.star, 7), c.text) << c.format << " with " << c.star;
    char buffer[21];
    EXPECT_EQ(format_text(buffer, 20, c.format, c.star, 7), c.full_length) << c.format << " with " << c.star;
  }
}

// A text longer than the element keeps its first characters and never overruns.
TEST(FormatText, KeepsWhatFits) {
  struct Case {
    size_t max;
    std::string text;
    size_t full_length;
  } cases[] = {
      {4, bounded(4, "%d", 10000), 5},              // an altimeter setting of 10000 mbar
      {4, bounded(4, "%d", 1013), 4},               // exactly full
      {3, bounded(3, "%d%2d", 12, 34), 4},          // endurance 12 h 34 min in three characters
      {6, bounded(6, "%6.1f", 12345.6), 7},
      {0, bounded(0, "%s", "abc"), 3},
      {11, bounded(11, "%s", "-----><-----"), 12},  // the localizer scale of one radio
  };
  const char* want[] = {"1000", "1013", "123", "12345.", "", "-----><----"};
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].text, want[i]);
  char b[8];
  EXPECT_EQ(format_text(b, 4, "%d", 10000), 5u);  // the whole text's length, so a cut shows
}

// An argument of the wrong kind is converted, never misread.
TEST(FormatText, ConvertsArgumentsOfTheWrongKind) {
  EXPECT_EQ(bounded(20, "%d", 2.9), "2");              // truncated towards zero
  EXPECT_EQ(bounded(20, "%d", -2.9), "-2");
  EXPECT_EQ(bounded(20, "%d", NaN), "0");              // NaN gives 0
  EXPECT_EQ(bounded(20, "%d", 1e300), "9223372036854775807");
  EXPECT_EQ(bounded(20, "%5.1f", 7), "  7.0");         // an integer widened
  EXPECT_EQ(bounded(20, "%d|%d", 5), "5|0");           // a missing argument reads 0
  EXPECT_EQ(bounded(20, "%u %x", -1, -1), "4294967295 ffffffff");
  EXPECT_EQ(bounded(20, "%s", 5), "");                 // a number is no text
  EXPECT_EQ(bounded(20, "50%"), "50%");                // a lone % at the end stays
  EXPECT_EQ(bounded(20, "%q"), "%q");                  // an unknown conversion stays as written
}
