// QIRAttitude: the attitude indicator, with the adjustable miniature aircraft.
// Reads var::horizon_pitch_deg and var::horizon_bank_deg for the horizon and the bank ring,
// and its own attitude_symbol_offset. Writes attitude_symbol_offset: its down and up areas
// move the miniature aircraft, 5 pixels a step, repeating while held.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

// The miniature aircraft's setting; only this gauge reads or writes it.
struct AttitudeIndicator {
  double attitude_symbol_offset = 0;  // = 0  -50 .. 90 pixels, miniature aircraft height; down/up areas
};

constinit AttitudeIndicator attitude_indicator;

SpriteCallback horizon_pitch;
MovingImageCallback symbol_height;
MouseFunction symbol_down, symbol_up;

// clang-format off
GAUGE_TREE(tree, {
//  depth name         element
    {0,                image(0x109a).fails(fails_attitude)},                        // face
    {1, "horizon",     sprite(0x10a0, at{16, 16}, centre{139, 139})
                           .y(var::horizon_pitch_deg, 2).rotation(var::horizon_bank_deg, -1)
                           .calls_y(horizon_pitch).fails(fails_attitude)},
    {2, "bank_ring",   sprite(0x10a5, at{16, 16}, centre{139, 139})
                           .rotation(var::horizon_bank_deg, -1).texture(1.05f).fails(fails_attitude)},
    {3, "symbol",      moving(0x10a7, at{0, 0}).y(sim::NO_VAR, range{-200, 200})    // miniature aircraft
                           .calls_y(symbol_height).fails(fails_attitude)},
});

MOUSE_LIST(mouse, {
//                  box (x, y, w, h)     cursor       mouse function
    QIR_HELP_AREAS(0xAB0D, 38, 18),
    click_repeat(   {117, 222, 26, 62},  CURSOR_DOWN, symbol_down),
    click_repeat(   {143, 222, 26, 62},  CURSOR_UP,   symbol_up),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRAttitude, tree, mouse);

namespace {

constexpr double PITCH_STOP = 43;                           // the horizon stops here either way
constexpr double SYMBOL_STEP = 5;                           // pixels per click, or per frame held
constexpr double SYMBOL_LOWEST = -50, SYMBOL_HIGHEST = 90;  // pixels

double GAUGE_CALL horizon_pitch(ELEMENT_SPRITE* e) {
  return limit(e->y_source.value, -PITCH_STOP, PITCH_STOP);
}

double GAUGE_CALL symbol_height(ELEMENT_MOVING_IMAGE*) {
  return attitude_indicator.attitude_symbol_offset;
}

int32_t GAUGE_CALL symbol_down(PIXPOINT*, uint32_t) {
  attitude_indicator.attitude_symbol_offset =
      limit(attitude_indicator.attitude_symbol_offset - SYMBOL_STEP, SYMBOL_LOWEST, SYMBOL_HIGHEST);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL symbol_up(PIXPOINT*, uint32_t) {
  attitude_indicator.attitude_symbol_offset =
      limit(attitude_indicator.attitude_symbol_offset + SYMBOL_STEP, SYMBOL_LOWEST, SYMBOL_HIGHEST);
  return MOUSE_DONE;
}

}  // namespace
}  // namespace qir
