// Gauges whose behaviour is still to be built: each carries its face and its help
// areas until its instrument is written in a file of its own.

#include "framework/pending.h"

namespace qir {

// The trailing arguments form a nested mouse list: an outer parent without a box, an inner parent
// with the same number and a box, one end_parent for each, then end_of_list. An area added here
// needs its own end_parent before the outer one closes. The identifier has to match its extern
// GAUGEHDR in registry.h.
PENDING_GAUGE(QIRRadioNav2, "QIRRadioNav2", 100, 0x1129,
              gauge::parent(0xA702), gauge::parent(0xA702, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRRadioAudio, "QIRRadioAudio", 100, 0x1128,
              gauge::parent(0xA127), gauge::parent(0xA127, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRRadioNav1, "QIRRadioNav1", 100, 0x112A,
              gauge::parent(0xA700), gauge::parent(0xA700, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRRadioXpndr, "QIRRadioXpndr", 100, 0x112B,
              gauge::parent(0xA70A), gauge::parent(0xA70A, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRUHF, "QIRUHF", 100, 0x1200,
              gauge::parent(0xAA59), gauge::parent(0xAA59, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
// Carries the same area number as QIRUHF, 0xAA59, so the two differ only in name and face.
PENDING_GAUGE(QIRComm1, "QIRComm1", 100, 0x1208,
              gauge::parent(0xAA59), gauge::parent(0xAA59, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRGPS, "QIRGPS", 100, 0x120A,
              gauge::parent(0xA71C), gauge::parent(0xA71C, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
// Shares 0xA71C with QIRGPS, but its box is 12 high rather than 18.
PENDING_GAUGE(QIRGPSNAV, "QIRGPSNAV", 100, 0x1210,
              gauge::parent(0xA71C), gauge::parent(0xA71C, {0, 0, 38, 12}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(QIRDME, "QIRDME", 100, 0x1214,
              gauge::parent(0xAB5B), gauge::parent(0xAB5B, {0, 0, 38, 18}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
// Two inner areas sit side by side under one outer parent, each closed before the next opens.
// Their boxes overlap from x 82 to 100 and y 72 to 80, where both carry the same number.
PENDING_GAUGE(QIROBS, "QIROBS", 100, 0x2103,
              gauge::parent(0xAB75), gauge::parent(0xAB75, {0, 0, 100, 80}), gauge::end_parent(), gauge::parent(0xAB75, {82, 72, 30, 30}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(HSI, "HSI", 100, 0x2200,
              gauge::parent(0xAB36), gauge::parent(0xAB36, {0, 0, 150, 150}), gauge::end_parent(), gauge::end_parent(), gauge::end_of_list());

}  // namespace qir
