// The trainer's flight and engine instruments, until each is written in a file of its own.

#include "framework/pending.h"

namespace qir {

// Registers sixteen gauges, each through one macro call that gives an identifier, the same name as
// a string, two numbers and a mouse list. Every list has one shape: a whole-gauge parent carrying
// the help identifier, then a nested parent with the same identifier, limited to a box 38 wide and
// 18 high at the origin. No click area or mouse function appears in them, so nothing here changes
// state or sends an event. The entries share no data and do not refer to one another.
PENDING_GAUGE(QIRAirspeed, "QIRAirspeed", 100, 0x1000,
              gauge::parent(0xAB02), gauge::parent(0xAB02, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
// Both parents are closed here because no child areas follow; QIR_HELP_AREAS closes just the
// nested one, leaving the outer open for clicks. Each parent needs its own end_parent before
// end_of_list.
PENDING_GAUGE(QIRAltimeter, "QIRAltimeter", 100, 0x100A,
              gauge::parent(0xAB07), gauge::parent(0xAB07, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIREGTOAT, "QIREGTOAT", 100, 0x101A,
              gauge::parent(0xAA28), gauge::parent(0xAA28, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRAmpVolt, "QIRAmpVolt", 100, 0x102A,
              gauge::parent(0xAA4B), gauge::parent(0xAA4B, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRFuel, "QIRFuel", 100, 0x103A,
              gauge::parent(0xAB26), gauge::parent(0xAB26, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRFuelFlow, "QIRFuelFlow", 100, 0x104A,
              gauge::parent(0xAB46), gauge::parent(0xAB46, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
// Help identifiers do not follow the order of the entries: this 0xAB15 comes after 0xAB46. Change
// both copies in an entry together.
PENDING_GAUGE(QIRFuelPressCHT, "QIRFuelPressCHT", 100, 0x105A,
              gauge::parent(0xAB15), gauge::parent(0xAB15, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIROil, "QIROil", 100, 0x106A,
              gauge::parent(0xAB4E), gauge::parent(0xAB4E, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRRPM, "QIRRPM", 100, 0x107A,
              gauge::parent(0xAB58), gauge::parent(0xAB58, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRVSI, "QIRVSI", 100, 0x1085,
              gauge::parent(0xAB76), gauge::parent(0xAB76, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRG, "QIRG", 100, 0x1090,
              gauge::parent(0xAA00), gauge::parent(0xAA00, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRAttitude, "QIRAttitude", 100, 0x109A,
              gauge::parent(0xAB0D), gauge::parent(0xAB0D, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
// The fourth argument rises down the list, but by uneven steps: 0x109A to 0x1223 here, against
// 0x1090 to 0x109A just before, so it cannot be worked out from a neighbour.
PENDING_GAUGE(QIRCOMPANNUNC, "QIRCOMPANNUNC", 100, 0x1223,
              gauge::parent(0xAB0C), gauge::parent(0xAB0C, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRTurn, "QIRTurn", 100, 0x1230,
              gauge::parent(0xAB84), gauge::parent(0xAB84, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRFLAPSELECTOR, "QIRFLAPSELECTOR", 100, 0x2164,
              gauge::parent(0xAB7D), gauge::parent(0xAB7D, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRFLAPINDICATOR, "QIRFLAPINDICATOR", 100, 0x2166,
              gauge::parent(0xAB24), gauge::parent(0xAB24, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());

}  // namespace qir
