#include "host/mouse.h"

#include <gtest/gtest.h>

#include "framework/define.h"

using namespace gauge;
using gaugehost::area_at;

namespace {

int32_t GAUGE_CALL any(PIXPOINT*, uint32_t) { return 0; }

// A trainer-style list: the whole gauge, a help area closed at once, then child areas; a
// parent with its own box whose children are placed from its corner.
MOUSERECT areas[] = {
    parent(0xAB02),                    // whole gauge
    parent(0xAB02, {0, 0, 38, 18}),    // help area, closed at once
    end_parent(),
    click({10, 10, 20, 20}, CURSOR_HAND, any),       // 3
    click({25, 25, 20, 20}, CURSOR_HAND, any),       // 4 overlaps 3
    tooltip("x", {tooltip_arg(sim::var::altimeter_setting_inhg, 1.0)}),  // 5 takes no clicks
    parent(0, {100, 100, 50, 50}),                   // 6
    click({5, 5, 10, 10}, CURSOR_HAND, any),         // 7: face 105..114
    parent(0, {20, 20, 20, 20}),                     // 8: face 120..139, nested
    click({0, 0, 5, 5}, CURSOR_HAND, any),           // 9: face 120..124
    end_parent(),
    end_parent(),
    click({200, 0, 10, 10}, CURSOR_HAND, any),       // 12
    end_parent(),
    click({300, 0, 10, 10}, CURSOR_HAND, any),       // 14: outside every parent
    end_of_list(),
};

}  // namespace

TEST(MouseAreas, FindTheFirstChildAreaUnderThePoint) {
  struct Case {
    PIXPOINT p;
    int area;  // index in the list, -1 none
  } cases[] = {
      {{10, 10}, 3},    // a child's corner is inside it
      {{29, 29}, 3},    // the first of two overlapping areas wins
      {{30, 30}, 4},    // one past area 3's edge
      {{9, 10}, -1},    // just outside
      {{5, 5}, -1},     // inside the help area only
      {{105, 105}, 7},  // placed from its parent's corner
      {{104, 105}, -1},
      {{121, 121}, 9},  // nested twice
      {{125, 121}, -1},
      {{5, 105}, -1},   // relative box, but outside its parent
      {{205, 5}, 12},   // after a closed parent, the whole gauge again
      {{305, 5}, -1},   // after the last end-parent no area takes clicks
  };
  for (const Case& c : cases) {
    const MOUSERECT* hit = area_at(areas, c.p);
    EXPECT_EQ(hit == nullptr ? -1 : static_cast<int>(hit - areas), c.area) << c.p.x << "," << c.p.y;
  }
}

TEST(MouseAreas, AnEmptyListTakesNoClick) {
  EXPECT_EQ(area_at(nullptr, {0, 0}), nullptr);
  MOUSERECT none[] = {end_of_list()};
  EXPECT_EQ(area_at(none, {0, 0}), nullptr);
}

TEST(MouseAreas, PointsAndBoxesAtTheEdgeOfTheRangeDoNotWrapAround) {
  // A parent at the far right whose child reaches past the 32-bit range: in 32 bits a click
  // at the far left would wrap around into it.
  MOUSERECT far_out[] = {
      parent(),
      click({INT32_MIN, INT32_MIN, 10, 10}, CURSOR_HAND, any),  // 1: the far top left
      parent(0, {INT32_MAX - 100, 0, INT32_MAX, 100}),           // 2
      click({0, 0, 200, 100}, CURSOR_HAND, any),                 // 3: face 2^31 - 101 .. 2^31 + 98
      end_parent(),
      end_parent(),
      end_of_list(),
  };
  struct Case {
    PIXPOINT p;
    int area;
  } cases[] = {
      {{INT32_MIN, INT32_MIN}, 1},          // the corner of the far top left area
      {{INT32_MIN + 9, INT32_MIN + 9}, 1},
      {{INT32_MIN + 10, INT32_MIN}, -1},    // one past it
      {{INT32_MAX - 50, 50}, 3},            // child 3
      {{INT32_MAX, 99}, 3},
      {{INT32_MIN + 50, 50}, -1},           // not child 3: 2^32 away from it
      {{INT32_MAX, INT32_MAX}, -1},
  };
  for (const Case& c : cases) {
    const MOUSERECT* hit = area_at(far_out, c.p);
    EXPECT_EQ(hit == nullptr ? -1 : static_cast<int>(hit - far_out), c.area) << c.p.x << "," << c.p.y;
  }
}
