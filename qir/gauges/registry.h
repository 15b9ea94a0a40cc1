#pragma once

// The module's gauge headers, for the gauge table and for tests that reach a gauge directly.
// Each is defined in its gauge's own file.

#include <cstddef>

#include "framework/gauge.h"

namespace qir {

extern GAUGEHDR QIRAirspeed;
extern GAUGEHDR QIRAltimeter;
extern GAUGEHDR QIREGTOAT;
extern GAUGEHDR QIRAmpVolt;
extern GAUGEHDR QIRFuel;
extern GAUGEHDR QIRFuelFlow;
extern GAUGEHDR QIRFuelPressCHT;
extern GAUGEHDR QIROil;
extern GAUGEHDR QIRRPM;
extern GAUGEHDR QIRVSI;
extern GAUGEHDR QIRG;
extern GAUGEHDR QIRRadioNav2;
extern GAUGEHDR QIRAttitude;
extern GAUGEHDR QIRSwitches;
extern GAUGEHDR QIRRadioAudio;
extern GAUGEHDR QIRRadioNav1;
extern GAUGEHDR QIRRadioXpndr;
extern GAUGEHDR QIRUHF;
extern GAUGEHDR QIRComm1;
extern GAUGEHDR QIRGPS;
extern GAUGEHDR QIRGPSNAV;
extern GAUGEHDR QIRDME;
extern GAUGEHDR QIRCOMPANNUNC;
extern GAUGEHDR QIRTurn;
extern GAUGEHDR QIROBS;
extern GAUGEHDR QIRFLAPSELECTOR;
extern GAUGEHDR QIRFLAPINDICATOR;
extern GAUGEHDR HSI;

inline constexpr size_t GAUGE_COUNT = 28;

}  // namespace qir

// The module's gauge table as the simulator reads it (registry.cpp).
extern MODULE_LINKAGE<qir::GAUGE_COUNT> Linkage;
