#pragma once

// Scenario files: test cards that `gaugehost run FILE` flies through our host, one command
// per line. The project's README describes the language; in short:
//
//   panel PATH                      load a panel configuration (PATH relative to the scenario)
//   load MODULE                     load a module by itself
//   frame-step SECONDS              simulated time per frame (default 1/18: one tick)
//   clock HH:MM:SS                  set the simulator's clock
//   set | hold TOKEN VALUE          set a host variable (hold: events and ramps leave it alone)
//   free TOKEN                      end a hold
//   ramp TOKEN VALUE SECONDS        move a variable to VALUE over SECONDS of simulated time
//   block NAME SIZE                 register a named data block of SIZE zero bytes
//   poke NAME OFFSET TYPE VALUE     write into it (TYPE i8 u8 i16 u16 i32 u32 f32 f64)
//   file PATH ... end | file PATH "TEXT"   put a file into the simulator's folder
//   frames N | seconds S            run frames
//   click | press GAUGE X Y, drag X Y, release     the mouse, in face pixels of the gauge
//   show | hide WINDOW              by number or "title"
//   unload                          unload the aircraft
//   expect events [EVENT[=ARG] ...|none]   the key events since the last look, in order
//   expect count EVENT N            how many times EVENT was sent since the last look
//   expect GAUGE@N needle V [angle A] | icon K | text "T" | hidden | shown
//                  | slider X Y | moving X Y | sprite X Y R
//   expect var TOKEN VALUE, expect block NAME OFFSET TYPE VALUE
//   expect file PATH ... end | expect file PATH "TEXT" | expect no-file PATH
//   expect gauges MODULE N, expect import MODULE
//   routines MODULE!GAUGE RESOURCE PHASE, expect calls ... end
//   print events | GAUGE[@N] | var TOKEN | block NAME OFFSET LENGTH | file PATH
//        | gauges MODULE | calls | tree GAUGE | definition MODULE!GAUGE | definition GAUGE
//        | linkage MODULE
//   echo TEXT
//
// A number in an expectation must match exactly; with a leading ~ it must match to the
// digits written (~124.2 accepts 124.15 up to 124.25). set and hold take nan, inf and -inf
// for ordinary variables; the time-driven tokens only what they can show.
//
// Every value a card hands on is checked against the range of what takes it (a module's
// 32-bit point, an event argument, a block's type, the frames and the simulated time a run
// may reach), so a card cannot make the host convert a number it does not hold. Paths in the
// simulator's folder mean the same file natively and under Wine.
//
// This is the runner: it reads the card, runs each command against one Host and counts the
// checks. The words and matchers are in scenario_syntax.h, the typed block values in
// scenario_blocks.h, what is printed about gauges and elements in element_report.h.
// A run stops at the first failed check (exit 1) or malformed line (exit 2) and says where.

#include <filesystem>
#include <ostream>

#include "host/host.h"

namespace gaugehost {

// Exit codes of a run.
constexpr int SCENARIO_PASSED = 0;
constexpr int SCENARIO_FAILED = 1;  // an expectation was not met, or a module misbehaved
constexpr int SCENARIO_ERROR = 2;   // the scenario or its input is malformed

// Runs a scenario; `out` gets what it prints, `diagnostics` the failure or error.
int run_scenario(const std::filesystem::path& file, const Host::Options& options, std::ostream& out,
                 std::ostream& diagnostics);

}  // namespace gaugehost
