#include "qir/gauges/registry.h"

#include "framework/frame.h"

// The trainer's gauge table, in the order the simulator sees it. This is the one list of
// the module's gauges: the host, the tests and every tool read it through Linkage.

using namespace qir;

MODULE_EXPORT constinit MODULE_LINKAGE<qir::GAUGE_COUNT> Linkage = {
    {MODULE_LINKAGE_ID, frame::module_start, frame::module_end, 0, 0, MODULE_VERSION_2004},
    {
        &QIRAirspeed,                    // 0
        &QIRAltimeter,                   // 1
        &QIREGTOAT,                      // 2
        &QIRAmpVolt,                     // 3
        &QIRFuel,                        // 4
        &QIRFuelFlow,                    // 5
        &QIRFuelPressCHT,                // 6
        &QIROil,                         // 7
        &QIRRPM,                         // 8
        &QIRVSI,                         // 9
        &QIRG,                           // 10
        &QIRRadioNav2,                   // 11
        &QIRAttitude,                    // 12
        &QIRSwitches,                    // 13
        &QIRRadioAudio,                  // 14
        &QIRRadioNav1,                   // 15
        &QIRRadioXpndr,                  // 16
        &QIRUHF,                         // 17
        &QIRComm1,                       // 18
        &QIRGPS,                         // 19
        &QIRGPSNAV,                      // 20
        &QIRDME,                         // 21
        &QIRCOMPANNUNC,                  // 22
        &QIRTurn,                        // 23
        &QIROBS,                         // 24
        &QIRFLAPSELECTOR,                // 25
        &QIRFLAPINDICATOR,               // 26
        &HSI,                            // 27
        nullptr,
    },
};

GAUGEHDR* frame::table_entry_0() { return Linkage.gauge_table[0]; }
