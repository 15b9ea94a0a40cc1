#pragma once

// What a scenario prints about gauges and their elements, in the one form every run prints
// natively and under Wine.
//
// Contract:
//   - gauge_reference: how a card names a placed gauge (Name, Name#2, "Name with blanks");
//   - element_line: one line of what an element shows after the last frame:
//       Ref@N needle VALUE angle DEGREES (0 .. 360, 3 decimals) | text "T" | icon K
//           | slider X Y | moving X Y | sprite X Y ROTATION | image, then " hidden" if hidden;
//       Ref@N KIND not updated before its first frame;
//   - tree_text: the element tree as the module defines it, one line per element, indented
//     two blanks per depth: its name where its row has one, kind, bitmap (a text: its
//     characters), face position, hidden;
//   - describe_element: names the element a service was called on;
//   - definition_text: every field of a gauge's definition that the simulator reads, as the
//     module's own tables hold it (not an instance): the header, the elements depth first
//     (the same @N as tree_text) with their sub-lines, the mouse areas up to their end;
//   - linkage_text: the one line of a module's Linkage.
// Each reads the module's tables and the host's copies; none writes them. Numbers are
// printed as HEX (0x3D), DEC (-11), REAL (up to 10 significant digits: 0.016) or FLOAT (a
// float's shortest form: 1.05).

#include <string>

#include "host/host.h"

namespace gaugehost {

std::string gauge_reference(const PlacedGauge& g);
std::string element_line(const PlacedGauge& g, size_t index);
std::string tree_text(const PlacedGauge& g);

// An element of a module's own tables as Module!Gauge@N, an element of a placed instance as
// Gauge@N (instance).
std::string describe_element(Host& host, const ELEMENT_HEADER* e);

// `module` is the module's name as the panel or the card gives it. False, with the reason,
// for a tree the host cannot walk or a mouse list without its end.
bool definition_text(const std::string& module, const GAUGEHDR& g, std::string& text, std::string& why);
std::string linkage_text(const ModuleLibrary& library);

}  // namespace gaugehost
