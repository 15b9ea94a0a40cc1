#include "host/scenario_syntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using gaugehost::Expected;
using gaugehost::EventPattern;
using gaugehost::KeyEvent;
using gaugehost::Parsed;
using enum gaugehost::Parsed;

namespace gaugehost {

void PrintTo(Parsed p, std::ostream* os) {
  static const char* const names[] = {"OK", "MALFORMED", "NOT_FINITE", "UNREPRESENTABLE"};
  *os << names[static_cast<int>(p)];
}

}  // namespace gaugehost

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

}  // namespace

TEST(ScenarioSyntax, NumbersAsCardsWriteThem) {
  struct Case {
    const char* text;
    Parsed number;  // as parse_number reads it
    Parsed value;   // as parse_value reads it
    double v;
  } cases[] = {
      {"28", OK, OK, 28},
      {"-1.5", OK, OK, -1.5},
      {"+2", OK, OK, 2},
      {"-0", OK, OK, -0.0},
      {"0x102C1", OK, OK, 0x102C1},
      {"-0x10", OK, OK, -16},
      {"1/18", OK, OK, 1.0 / 18},
      {"0x10/4", OK, OK, 4},
      {"1e3", OK, OK, 1000},
      {"0x20000000000000", OK, OK, 9007199254740992.0},       // 2^53: exact
      {"0xFFFFFFFFFFFFF800", OK, OK, 18446744073709549568.0},  // 53 bits, then zeros: exact
      {"nan", NOT_FINITE, OK, NaN},                             // only values take the hostile ones
      {"inf", NOT_FINITE, OK, INF},
      {"-inf", NOT_FINITE, OK, -INF},
      {"infinity", NOT_FINITE, NOT_FINITE, 0},
      {"-nan", NOT_FINITE, NOT_FINITE, 0},
      {"inf/2", NOT_FINITE, NOT_FINITE, 0},
      {"1e400", UNREPRESENTABLE, UNREPRESENTABLE, 0},           // beyond the doubles
      {"-1e400", UNREPRESENTABLE, UNREPRESENTABLE, 0},
      {"1e-400", UNREPRESENTABLE, UNREPRESENTABLE, 0},          // below them, not zero
      {"0x1FFFFFFFFFFFFFFFF", UNREPRESENTABLE, UNREPRESENTABLE, 0},  // beyond 64 bits
      {"0x20000000000001", UNREPRESENTABLE, UNREPRESENTABLE, 0},     // 54 bits: not exact
      {"1e308/1e-308", UNREPRESENTABLE, UNREPRESENTABLE, 0},         // a fraction beyond them
      {"1e-308/1e308", UNREPRESENTABLE, UNREPRESENTABLE, 0},
      {"", MALFORMED, MALFORMED, 0},          // nothing
      {"two", MALFORMED, MALFORMED, 0},       // a word
      {"12abc", MALFORMED, MALFORMED, 0},     // trailing letters
      {"1e400x", MALFORMED, MALFORMED, 0},
      {"0x", MALFORMED, MALFORMED, 0},        // a prefix without digits
      {"0xG1", MALFORMED, MALFORMED, 0},      // not a hex digit
      {"1/0", MALFORMED, MALFORMED, 0},       // no division by zero
      {"1/", MALFORMED, MALFORMED, 0},
      {"1/2/3", MALFORMED, MALFORMED, 0},
      {"--1", MALFORMED, MALFORMED, 0},
      {"+-1", MALFORMED, MALFORMED, 0},
      {"NaN", NOT_FINITE, NOT_FINITE, 0},     // hostile values are spelled nan, inf, -inf
  };
  for (const Case& c : cases) {
    double n = 0, v = 0;
    EXPECT_EQ(gaugehost::parse_number(c.text, n), c.number) << c.text;
    EXPECT_EQ(gaugehost::parse_value(c.text, v), c.value) << c.text;
    if (c.value == OK) {
      EXPECT_TRUE(std::isnan(c.v) ? std::isnan(v) : v == c.v && std::signbit(v) == std::signbit(c.v)) << c.text;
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
      {"nan", NaN, true},
      {"nan", 0, false},
      {"inf", INF, true},                 // an infinity matches itself ...
      {"-inf", -INF, true},
      {"inf", -INF, false},               // ... and nothing else
      {"inf", 1.7e308, false},
      {"1.7e308", INF, false},
      {"~inf", INF, true},
      {"1e300", 1e300, true},             // large values keep their relative slack
      {"1e300", 1.000001e300, false},
  };
  for (const Case& c : cases) {
    Expected e;
    ASSERT_EQ(gaugehost::parse_expected(c.expected, e), OK) << c.expected;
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
      {"90", INF, false},
      {"nan", NaN, true},
  };
  for (const Case& c : cases) {
    Expected e;
    ASSERT_EQ(gaugehost::parse_expected(c.expected, e), OK) << c.expected;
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
      "0x1F000=2147483648",    // one beyond the 32-bit arguments
      "0x1F000=-2147483649",
      "0x1F000=nan",
      "inf",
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

TEST(ScenarioSyntax, TokensAreWhole32BitNumbers) {
  struct Case {
    const char* text;
    bool ok;
    uint32_t token;
  } cases[] = {
      {"0x16c", true, 0x16c},
      {"0", true, 0},
      {"0xFFFFFFFF", true, 0xFFFFFFFF},
      {"0x100000000", false, 0},  // beyond 32 bits
      {"-1", false, 0},
      {"1.5", false, 0},
      {"nan", false, 0},
      {"battery", false, 0},
  };
  for (const Case& c : cases) {
    uint32_t t = 0;
    std::string why;
    EXPECT_EQ(gaugehost::parse_token(c.text, t, why), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(t, c.token) << c.text;
    }
  }
}

TEST(ScenarioSyntax, ClockTimesOfADay) {
  struct Case {
    const char* text;
    int64_t seconds;  // -1: not a time
  } cases[] = {
      {"12:00:00", 43200},
      {"1:2:3", 3723},
      {"23:59:59", 86399},
      {"00:00:00", 0},
      {"1:2:3xyz", -1},   // nothing after the seconds
      {" 1:2:3", -1},     // nor before the hours
      {"24:00:00", -1},
      {"12:60:00", -1},
      {"12:00:60", -1},
      {"123:00:00", -1},
      {"12:00", -1},
      {"12:00:00:00", -1},
      {"-1:00:00", -1},
      {"12::00", -1},
  };
  for (const Case& c : cases) {
    int64_t s = -1;
    EXPECT_EQ(gaugehost::parse_clock(c.text, s), c.seconds >= 0) << c.text;
    if (c.seconds >= 0) {
      EXPECT_EQ(s, c.seconds) << c.text;
    }
  }
}

TEST(ScenarioSyntax, PathsInTheSimulatorsFolderMeanTheSameFileEverywhere) {
  struct Case {
    const char* path;
    bool ok;
  } cases[] = {
      {"aircraft/VRN480QX/Velorin.sav", true},
      {"Velorin.cfg", true},
      {"./notes.txt", true},
      {"a/./b", true},
      {"", false},
      {"/x", false},              // the root of the drive under Wine
      {"\\x", false},
      {"a\\b", false},            // a folder under Windows, one name natively
      {"C:x", false},             // a drive
      {"c:/x", false},
      {"notes.txt:stream", false},
      {"..", false},
      {"a/../../x", false},
      {"a/..", false},
      {"a..b", true},             // two dots inside a name are a name
      {"what?", false},           // characters Windows keeps for itself
      {"a*b", false},
      {"a<b", false},
      {"a|b", false},
      {"a\"b", false},
      {"a\tb", false},
      {"NUL", false},             // devices in every folder
      {"logs/com1.txt", false},
      {"Aux", false},
      {"nullable", true},
      {"COM0", true},
      {"name.", false},           // Windows drops a trailing dot or blank
      {"name /x", false},
      {"...", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(gaugehost::check_sim_path(c.path, why), c.ok) << c.path;
    EXPECT_EQ(why.empty(), c.ok) << c.path;
  }
}
