// QIRVSI: the vertical speed indicator, hundreds of feet per minute (dial VERTICAL SPEED x100
// FT per MIN).
// Reads token 0x22c (vertical speed, ft/s). Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double HUNDRED_FPM_PER_FPS = 0.6;  // 60 s a minute, shown in hundreds
constexpr double STOP_HUNDRED_FPM = 20;      // the needle stops at 2000 ft/min either way

double GAUGE_CALL vertical_speed(ELEMENT_NEEDLE* e) {
  return limit(e->source.value * HUNDRED_FPM_PER_FPS, -STOP_HUNDRED_FPM, STOP_HUNDRED_FPM);
}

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
//  depth  element
    {0, image(0x1085)},                                                                                    // VERTICAL SPEED x100 FT per MIN
    {1, needle(0x108a, {235, 235}, {179, 37}).var(0x22c).marks(vsi_marks).turn(6).calls(vertical_speed)},  // needle
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB76, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRVSI = gauge_header("QIRVSI", 100, tree, mouse);

}  // namespace qir
