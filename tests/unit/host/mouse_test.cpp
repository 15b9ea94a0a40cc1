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
