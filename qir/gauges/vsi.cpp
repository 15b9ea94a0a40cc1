// QIRVSI: the vertical speed indicator, hundreds of feet per minute (dial VERTICAL SPEED x100
// FT per MIN).
// Reads var::vertical_speed_fps. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback vertical_speed;

// clang-format off
NONLINEARITY vsi_marks[] = {
//   face pixel    hundreds of ft/min
    {{407, 296},   -20},
    {{207, 413},   -10},
    {{102, 349},    -5},
    {{ 60, 235},     0},
    {{101, 118},     5},
    {{208,  58},    10},
    {{407, 172},    20},
};

GAUGE_TREE(tree, {
//  depth name      element
    {0,             image(0x1085)},                                     // VERTICAL SPEED x100 FT per MIN
    {1, "needle",   needle(0x108a, at{235, 235}, pivot{179, 37}).var(var::vertical_speed_fps)
                        .marks(vsi_marks).max_deg_per_tick(6).calls(vertical_speed)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB76, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRVSI, tree, mouse);

namespace {

constexpr double HUNDRED_FPM_PER_FPS = 0.6;  // 60 s a minute, shown in hundreds
constexpr double STOP_HUNDRED_FPM = 20;      // the needle stops at 2000 ft/min either way

double GAUGE_CALL vertical_speed(ELEMENT_NEEDLE* e) {
  return limit(e->source.value * HUNDRED_FPM_PER_FPS, -STOP_HUNDRED_FPM, STOP_HUNDRED_FPM);
}

}  // namespace
}  // namespace qir
