#pragma once

// One vocabulary of the simulator for both modules and our host: every host variable the
// modules read, by token, and every key event they send, by identifier, each under one name
// in the cockpit's terms. The tables themselves are sim_variables.def and sim_events.def; each
// entry there gives the name (carrying its unit), the number, the unit or argument, and what it
// is.
//
// Gauges name variables and events only through these names (var::clock_second,
// event::battery_master_toggle): the element builders and the simulator client take a Var or
// an Event, never a bare number. The host's variables, its table of event effects and its
// scenario language use the same names.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim {

// A host variable, by token; token 0 is no variable.
struct Var {
  uint32_t token = 0;
  friend constexpr bool operator==(Var, Var) = default;
};

// A key event, by identifier (0x10000 and up).
struct Event {
  uint32_t id = 0;
  friend constexpr bool operator==(Event, Event) = default;
};

inline constexpr Var NO_VAR{};

namespace var {
#define SIM_VARIABLE(name, token, unit, what) inline constexpr Var name{token};
#include "framework/sim_variables.def"
#undef SIM_VARIABLE
}  // namespace var

namespace event {
#define SIM_EVENT(name, id, argument, what) inline constexpr Event name{id};
#include "framework/sim_events.def"
#undef SIM_EVENT
}  // namespace event

// The tables as data, for the host: names, numbers and what each carries.
struct VariableEntry {
  uint32_t token;
  const char* name;
  const char* unit;
  const char* what;
};

struct EventEntry {
  uint32_t id;
  const char* name;
  const char* argument;
  const char* what;
};

inline constexpr VariableEntry VARIABLES[] = {
#define SIM_VARIABLE(name, token, unit, what) {token, #name, unit, what},
#include "framework/sim_variables.def"
#undef SIM_VARIABLE
};

inline constexpr EventEntry EVENTS[] = {
#define SIM_EVENT(name, id, argument, what) {id, #name, argument, what},
#include "framework/sim_events.def"
#undef SIM_EVENT
};

// Lookups by name and by number; null when the vocabulary has no such entry.
constexpr const VariableEntry* find_variable(std::string_view name) {
  for (const VariableEntry& v : VARIABLES)
    if (name == v.name) return &v;
  return nullptr;
}
constexpr const VariableEntry* find_variable(uint32_t token) {
  for (const VariableEntry& v : VARIABLES)
    if (token == v.token) return &v;
  return nullptr;
}
constexpr const EventEntry* find_event(std::string_view name) {
  for (const EventEntry& e : EVENTS)
    if (name == e.name) return &e;
  return nullptr;
}
constexpr const EventEntry* find_event(uint32_t id) {
  for (const EventEntry& e : EVENTS)
    if (id == e.id) return &e;
  return nullptr;
}

// Each number and each name appears once in its table.
consteval bool vocabulary_is_unique() {
  for (size_t i = 0; i < std::size(VARIABLES); ++i)
    for (size_t j = i + 1; j < std::size(VARIABLES); ++j)
      if (VARIABLES[i].token == VARIABLES[j].token) return false;
  for (size_t i = 0; i < std::size(EVENTS); ++i)
    for (size_t j = i + 1; j < std::size(EVENTS); ++j)
      if (EVENTS[i].id == EVENTS[j].id) return false;
  return true;  // a name given twice does not compile: each is a constant of its namespace
}
static_assert(vocabulary_is_unique(), "a token or an event is named twice in the vocabulary");

}  // namespace sim
