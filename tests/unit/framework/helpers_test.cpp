#include "framework/helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using cockpit::limit;
using cockpit::padded_equals;
using cockpit::truncate_to;

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(Limit, AppliesTheLowerBoundFirst) {
  EXPECT_EQ(limit(5, 0, 10), 5);
  EXPECT_EQ(limit(-1, 0, 10), 0);
  EXPECT_EQ(limit(11, 0, 10), 10);
  // A range given upside down yields the upper bound: lower first, then upper.
  EXPECT_EQ(limit(5, 10, 0), 0);
  EXPECT_TRUE(std::isnan(limit<double>(NaN, 0.0, 1.0)));
}

TEST(TruncateTo, IsDefinedForEveryDouble) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    int32_t i32;
    int16_t i16;
    uint8_t u8;
  } cases[] = {
      // in                  int32          int16    uint8
      {0.0,                  0,             0,       0},    // zero
      {2.9,                  2,             2,       2},    // towards zero
      {-2.9,                 -2,            -2,      0},    // towards zero; unsigned floor 0
      {-0.5,                 0,             0,       0},    // a small negative is 0
      {255.99,               255,           255,     255},  // just inside uint8
      {256.0,                256,           256,     255},  // first value past uint8
      {32767.5,              32767,         32767,   255},  // inside int16 after truncation
      {32768.0,              32768,         32767,   255},  // past int16
      {-32769.0,             -32769,        -32768,  0},    // below int16
      {2147483647.9,         2147483647,    32767,   255},  // inside int32 after truncation
      {2147483648.0,         2147483647,    32767,   255},  // past int32
      {-2147483649.0,        INT32_MIN,     -32768,  0},    // below int32
      {1e300,                INT32_MAX,     32767,   255},  // huge
      {inf,                  INT32_MAX,     32767,   255},  // infinity
      {-inf,                 INT32_MIN,     -32768,  0},    // minus infinity
      {NaN,                  0,             0,       0},    // NaN gives 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(truncate_to<int32_t>(c.in), c.i32) << c.in;
    EXPECT_EQ(truncate_to<int16_t>(c.in), c.i16) << c.in;
    EXPECT_EQ(truncate_to<uint8_t>(c.in), c.u8) << c.in;
  }
  EXPECT_EQ(truncate_to<int64_t>(9.3e18), INT64_MAX);
  EXPECT_EQ(truncate_to<int64_t>(-9.3e18), INT64_MIN);
}

TEST(TimeDifferences, WrapLikeTheirCounters) {
  EXPECT_EQ(cockpit::tick_diff(10, 4), 6);
  EXPECT_EQ(cockpit::tick_diff(3, 65534), 5);   // the tick counter wrapped at 65536
  EXPECT_EQ(cockpit::tick_diff(7, 7), 0);
  EXPECT_EQ(cockpit::second_diff(2, 58), 4);    // through the minute
  EXPECT_EQ(cockpit::second_diff(43, 40), 3);
}

TEST(PaddedEquals, ComparesEveryCharacterOfTheField) {
  struct Case {
    const char* field;  // exactly 10 characters
    const char* name;
    bool equal;
  } cases[] = {
      {"KEYB_F5   ", "KEYB_F5", true},      // blank padded
      {"KEYB_F5  x", "KEYB_F5", false},     // something after the name
      {" KEYB_F5  ", "KEYB_F5", false},     // a blank before the name
      {"KEYB_F5\n  ", "KEYB_F5", false},    // a newline is a character like any other
      {"KEYB_F    ", "KEYB_F5", false},     // a shorter field text
      {"          ", "", true},             // an empty name fills the field with blanks
      {"ABCDEFGHIJ", "ABCDEFGHIJ", true},   // the name fills the field
      {"ABCDEFGHIJ", "ABCDEFGHIJK", false}, // a name longer than the field never matches
  };
  for (const Case& c : cases) EXPECT_EQ(padded_equals(c.field, 10, c.name), c.equal) << '"' << c.field << '"';
}
