#include "host/scenario_syntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using gaugehost::Expected;
using gaugehost::EventPattern;
using gaugehost::KeyEvent;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

}  // namespace

TEST(ScenarioSyntax, NumbersAsCardsWriteThem) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"28", true, 28},
      {"-1.5", true, -1.5},
      {"+2", true, 2},
      {"0x102C1", true, 0x102C1},
      {"-0x10", true, -16},
      {"1/18", true, 1.0 / 18},
      {"0x10/4", true, 4},
      {"1e3", true, 1000},
      {"", false, 0},          // nothing
      {"two", false, 0},       // a word
      {"12abc", false, 0},     // trailing letters
      {"0x", false, 0},        // a prefix without digits
      {"0xG1", false, 0},      // not a hex digit
      {"1/0", false, 0},       // no division by zero
      {"1/", false, 0},
      {"--1", false, 0},
  };
  for (const Case& c : cases) {
    double v = 0;
    EXPECT_EQ(gaugehost::parse_number(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(ScenarioSyntax, ExpectedValuesMatchExactlyOrToTheDigitsWritten) {
  struct Case {
    const char* expected;
    double found;
    bool match;
  } cases[] = {
      {"45", 45, true},                   // exact
      {"45", 45 + 4e-8, true},            // within 1e-9 of its size: rounding noise
      {"45", 45 + 5e-8, false},           // just beyond
      {"45", 44.9999, false},
      {"0", 1e-9, true},                  // near zero the slack is 1e-9
      {"0", 2e-9, false},
      {"0", -0.0, true},                  // negative zero is zero
      {"-0", 0, true},
      {"~124.2", 124.15, true},           // the lower edge of the digits written
      {"~124.2", 124.25, true},           // the upper edge
      {"~124.2", 124.1499, false},        // just beyond each edge
      {"~124.2", 124.2501, false},
      {"~124.2", 124.3, false},           // one digit off: twice the tolerance
      {"~45", 45.5, true},                // no decimals: to the unit
      {"~45", 45.5001, false},
      {"~0.016", 0.0165, true},
      {"~0.016", 0.0166, false},
      {"~-30.00", -29.995, true},
      {"~-30.00", -29.994, false},
      {"45", NaN, false},                 // NaN matches nothing but NaN
      {"~45", NaN, false},
      {"45", INF, false},
      {"45", -INF, false},
      {"1e300", 1e300, true},             // large values keep their relative slack
      {"1e300", 1.000001e300, false},
  };
  for (const Case& c : cases) {
    Expected e;
    ASSERT_TRUE(gaugehost::parse_expected(c.expected, e)) << c.expected;
    EXPECT_EQ(gaugehost::matches(e, c.found), c.match) << c.expected << " vs " << c.found;
  }
}

TEST(ScenarioSyntax, AnglesMatchAsDirectionsOnTheFace) {
  struct Case {
    const char* expected;
    double found;
    bool match;
  } cases[] = {
      {"45", 45, true},
      {"45", 46, false},
      {"45", 405, true},                  // one more turn points the same way
      {"330", -30, true},                 // an angle below zero
      {"-30", 330, true},
      {"0", 359.9999999999, true},        // just short of a full turn is straight up
      {"0", 359.9, false},
      {"~0.0", 359.95, true},             // the tolerance reaches across 0/360 ...
      {"~0.0", 359.94, false},            // ... and no further
      {"~359.9", 359.949, true},
      {"~359.9", 0.1, false},             // 0.2 away across the top
      {"~180.0", 180.06, false},
      {"90", NaN, false},
  };
  for (const Case& c : cases) {
    Expected e;
    ASSERT_TRUE(gaugehost::parse_expected(c.expected, e)) << c.expected;
    EXPECT_EQ(gaugehost::matches_angle(e, c.found), c.match) << c.expected << " vs " << c.found;
  }
}

TEST(ScenarioSyntax, EventPatternsWithAndWithoutArgument) {
  struct Case {
    const char* pattern;
    KeyEvent event;
    bool match;
  } cases[] = {
      {"0x102C1", {0x102C1, 0}, true},                  // no argument: any argument
      {"0x102C1", {0x102C1, -7}, true},
      {"0x102C1", {0x102C2, 0}, false},                 // another event
      {"0x102C1=0", {0x102C1, 0}, true},
      {"0x102C1=0", {0x102C1, 1}, false},               // the argument counts
      {"0x1F200=15015", {0x1F200, 15015}, true},
      {"0x1F200=15015", {0x1F200, 15016}, false},
      {"0x1F201=0x20200000", {0x1F201, 0x20200000}, true},
      {"0x1F201=-1", {0x1F201, -1}, true},
      {"0x1F201=-2147483648", {0x1F201, INT32_MIN}, true},
      {"0x1F201=2147483647", {0x1F201, INT32_MAX}, true},
      {"0x1F201=2147483647", {0x1F201, INT32_MIN}, false},
  };
  for (const Case& c : cases) {
    EventPattern p;
    std::string why;
    ASSERT_TRUE(gaugehost::parse_event_pattern(c.pattern, p, why)) << c.pattern << ": " << why;
    EXPECT_EQ(gaugehost::matches(p, c.event), c.match) << c.pattern;
  }
}

TEST(ScenarioSyntax, MalformedEventPatterns) {
  const char* cases[] = {
      "",              // nothing
      "battery",       // not a number
      "0xFFFF",        // below the key events
      "0x100000000",   // beyond 32 bits
      "0x102C1.5",     // not whole
      "0x102C1=",      // an argument left out after =
      "0x102C1=1.5",   // not a whole argument
      "0x102C1=x",
  };
  for (const char* text : cases) {
    EventPattern p;
    std::string why;
    EXPECT_FALSE(gaugehost::parse_event_pattern(text, p, why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(ScenarioSyntax, WordsQuotesAndComments) {
  struct Case {
    const char* line;
    bool ok;
    std::vector<std::string> words;
  } cases[] = {
      {"click Power_panel 130 80", true, {"click", "Power_panel", "130", "80"}},
      {"  set\t0x4a 500  # a comment", true, {"set", "0x4a", "500"}},
      {"expect \"HSI Source Selector\"@1 icon 0", true, {"expect", "HSI Source Selector@1", "icon", "0"}},
      {"file a \"x\\ny\\t\\0\\\"\"", true, {"file", "a", std::string("x\ny\t\0\"", 6)}},
      {"echo a#b", true, {"echo", "a#b"}},    // # inside a word is part of it
      {"echo \"#\"", true, {"echo", "#"}},
      {"echo \"open", false, {"echo", "open"}},
  };
  for (const Case& c : cases) {
    bool ok;
    EXPECT_EQ(gaugehost::split_words(c.line, ok), c.words) << c.line;
    EXPECT_EQ(ok, c.ok) << c.line;
  }
}
