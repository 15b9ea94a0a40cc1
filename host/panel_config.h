#pragma once

// The simulator's panel configuration (panel.cfg): window titles, one section per window,
// the virtual cockpit's sections, and one line per placed gauge:
//
//   [Window Titles]
//   Window00=Main Panel
//   Window01=Radios
//
//   [Window00]
//   visible=1
//   gauge00=Velorin!Power_panel, 0, 0, 330, 240
//   gauge01=Velorin!Autopilot_control_unit, 330, 0, 160, , C
//
//   [VCockpit01]
//   size_mm=512,512
//   texture=$VC01
//   gauge00=Velorin!Torque, 0, 0, 128, 128
//
// The windows are those that [Window Titles] lists, from Window00 up to the first number
// missing from the list, in the order of their numbers; a section that the list does not
// reach (a Window06 after a missing Window05, a [Window18] no title names) is never read, and
// a listed window without a section has no gauges. Each [VCockpitNN] section is one more
// window after them, in the order of the section numbers, titled with its section name.
//
// A gauge line is Module!Gauge_name, x, y, width, height, parameter; width, height and the
// parameter may be left out (an empty field counts as left out). The gauge name may contain
// blanks. The module may sit in a folder: Folder\Module (or Folder/Module), a relative path
// of plain names, which the host looks for under the panel's folder, then the gauges folder.
// Lines starting with // or ; are comments; keys other than gaugeNN and visible are kept out
// of the way.

#include <istream>
#include <string>
#include <vector>

namespace gaugehost {

struct PanelGauge {
  std::string module;                    // as the line writes it: "Velorin", "Avionics\Spare"
  std::vector<std::string> module_path;  // its folders, then its name: {"Avionics", "Spare"}
  std::string gauge;
  int x = 0, y = 0;
  int width = 0;          // 0 when left out
  int height = 0;         // 0 when left out
  std::string parameter;  // empty when left out
  int line = 0;           // line of the file, for messages
};

struct PanelWindow {
  int number = 0;                  // NN of [WindowNN] or [VCockpitNN]
  bool virtual_cockpit = false;    // a [VCockpitNN] section
  std::string title;               // from [Window Titles]; a virtual cockpit's section name
  bool visible = true;             // visible=0 keeps the window closed at load
  std::vector<PanelGauge> gauges;  // in the order of their lines
};

struct PanelConfig {
  std::vector<PanelWindow> windows;  // the listed windows by number, then the virtual cockpit
};

// Reads a configuration; on a malformed line returns false with "line N: ..." in `error`.
bool read_panel_config(std::istream& in, PanelConfig& config, std::string& error);

// Splits a module path at \ and / into its names. False with the reason in `why` unless it is
// relative and made of plain names: no drive or other colon, no leading separator, no empty
// name, no . or .., none of < > " | ? * or control characters, no name ending in a dot or a
// blank and no device name such as NUL or COM1 (names Windows keeps for itself or changes).
bool split_module_path(const std::string& module, std::vector<std::string>& path, std::string& why);

}  // namespace gaugehost
