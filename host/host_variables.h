#pragma once

// Variables of our host's own beside the simulator's: the control positions the helicopter
// sends (the simulator keeps them, but no module reads them back), and the wheel brakes.
// Scenarios name them like the simulator's; their tokens lie in a range no simulator token
// uses.

#include <cstdint>
#include <string_view>

#include "framework/vocabulary.h"

namespace gaugehost {

namespace host_var {
inline constexpr sim::Var cyclic_pitch_position{0xFFFF0001};  // axis units, from event::cyclic_pitch_set
inline constexpr sim::Var cyclic_roll_position{0xFFFF0002};   // axis units, from event::cyclic_roll_set
inline constexpr sim::Var yaw_pedal_position{0xFFFF0003};     // axis units, from event::yaw_pedals_set
inline constexpr sim::Var wheel_brakes{0xFFFF0004};           // 0 .. 0x4000, from event::brakes_set
}  // namespace host_var

inline constexpr sim::VariableEntry HOST_VARIABLES[] = {
    {host_var::cyclic_pitch_position.token, "cyclic_pitch_position", "axis units", "the cyclic's pitch position"},
    {host_var::cyclic_roll_position.token, "cyclic_roll_position", "axis units", "the cyclic's roll position"},
    {host_var::yaw_pedal_position.token, "yaw_pedal_position", "axis units", "the yaw pedals' position"},
    {host_var::wheel_brakes.token, "wheel_brakes", "0 .. 0x4000", "the wheel brakes"},
};

constexpr const sim::VariableEntry* find_host_variable(std::string_view name) {
  for (const sim::VariableEntry& v : HOST_VARIABLES)
    if (name == v.name) return &v;
  return nullptr;
}

}  // namespace gaugehost
