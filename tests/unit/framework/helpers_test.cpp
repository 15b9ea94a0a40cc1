#include "framework/helpers.h"

#include <gtest/gtest.h>

TEST(Limit, AppliesTheLowerBoundFirst) {
  EXPECT_EQ(cockpit::limit(5, 0, 10), 5);
  EXPECT_EQ(cockpit::limit(-1, 0, 10), 0);
  EXPECT_EQ(cockpit::limit(11, 0, 10), 10);
  // A range given upside down yields the upper bound: lower first, then upper.
  EXPECT_EQ(cockpit::limit(5, 10, 0), 0);
}
