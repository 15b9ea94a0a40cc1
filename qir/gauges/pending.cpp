// Gauges whose behaviour is still to be built: each carries its face and its help
// areas until its instrument is written in a file of its own.

#include "framework/pending.h"

namespace qir {

PENDING_GAUGE(QIRAirspeed, "QIRAirspeed", 100, 0x1000,
              gauge::parent(0xAB02), gauge::parent(0xAB02, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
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
PENDING_GAUGE(QIRRadioNav2, "QIRRadioNav2", 100, 0x1129,
              gauge::parent(0xA702), gauge::parent(0xA702, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRAttitude, "QIRAttitude", 100, 0x109A,
              gauge::parent(0xAB0D), gauge::parent(0xAB0D, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRSwitches, "QIRSwitches", 100, 0x1100,
              gauge::parent(0xAB45), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRRadioAudio, "QIRRadioAudio", 100, 0x1128,
              gauge::parent(0xA127), gauge::parent(0xA127, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRRadioNav1, "QIRRadioNav1", 100, 0x112A,
              gauge::parent(0xA700), gauge::parent(0xA700, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRRadioXpndr, "QIRRadioXpndr", 100, 0x112B,
              gauge::parent(0xA70A), gauge::parent(0xA70A, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRUHF, "QIRUHF", 100, 0x1200,
              gauge::parent(0xAA59), gauge::parent(0xAA59, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRComm1, "QIRComm1", 100, 0x1208,
              gauge::parent(0xAA59), gauge::parent(0xAA59, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRGPS, "QIRGPS", 100, 0x120A,
              gauge::parent(0xA71C), gauge::parent(0xA71C, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRGPSNAV, "QIRGPSNAV", 100, 0x1210,
              gauge::parent(0xA71C), gauge::parent(0xA71C, {0, 0, 38, 12}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRDME, "QIRDME", 100, 0x1214,
              gauge::parent(0xAB5B), gauge::parent(0xAB5B, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRCOMPANNUNC, "QIRCOMPANNUNC", 100, 0x1223,
              gauge::parent(0xAB0C), gauge::parent(0xAB0C, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRTurn, "QIRTurn", 100, 0x1230,
              gauge::parent(0xAB84), gauge::parent(0xAB84, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIROBS, "QIROBS", 100, 0x2103,
              gauge::parent(0xAB75), gauge::parent(0xAB75, {0, 0, 100, 80}), gauge::end_parent(), gauge::parent(0xAB75, {82, 72, 30, 30}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRFLAPSELECTOR, "QIRFLAPSELECTOR", 100, 0x2164,
              gauge::parent(0xAB7D), gauge::parent(0xAB7D, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRFLAPINDICATOR, "QIRFLAPINDICATOR", 100, 0x2166,
              gauge::parent(0xAB24), gauge::parent(0xAB24, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(HSI, "HSI", 100, 0x2200,
              gauge::parent(0xAB36), gauge::parent(0xAB36, {0, 0, 150, 150}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());

}  // namespace qir
