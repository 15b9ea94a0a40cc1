#pragma once

// The words of a scenario line, the numbers, tokens, events, clock times and paths written
// in them, and the matchers that decide whether what the host found is what a card expects.
// Nothing here knows the host; every function is pure and gives the same answer natively
// and under Wine.
//
// Contract:
//   - split_words: blanks and tabs separate words; a double quote keeps blanks inside a word
//     (with the escapes \n \t \r \0, and any other character after a backslash as itself);
//     a # outside a word starts a comment. `ok` is false when a quote is not closed.
//   - parse_number: decimal, 0x hexadecimal, or a fraction a/b of two such numbers; the
//     result is a finite double. A decimal beyond the doubles (1e400, 1e-400), a hexadecimal
//     number a double does not hold exactly (beyond 2^53 unless its low bits are zero, or
//     beyond 64 bits) and a fraction whose result is beyond them cannot be represented.
//   - parse_value: the same, and also the words nan, inf and -inf.
//   - parse_expected: a value (parse_value) that must match exactly, to 1e-9 of its size; or,
//     written with a leading ~, to the digits written: ~124.2 accepts 124.15 up to 124.25.
//   - matches: NaN matches NaN only, an infinity the same infinity only.
//   - matches_angle: the same for a needle's angle in degrees, as a direction on the face:
//     359.9 is 0.1 from 0, and -30 is 330.
//   - parse_token: every token a card names, as a number or by its name in the vocabulary
//     (clock_second); parse_event: every key event a card names, the same way
//     (battery_master_toggle).
//   - parse_event_pattern: EVENT or EVENT=ARGUMENT; without an argument any argument matches.
//   - event_text: an event as the host prints it, by its name where the vocabulary has one.
//   - parse_clock: H:M:S or HH:MM:SS of a day, nothing before or after.
//   - check_sim_path: a path inside the simulator's folder that means the same file on every
//     platform.

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace gaugehost {

// A scenario line split into words; quotes keep blanks inside a word.
struct Line {
  int number;
  std::string text;
  std::vector<std::string> words;
};

std::vector<std::string> split_words(const std::string& text, bool& ok);

enum class Parsed {
  OK,
  MALFORMED,        // not a number as cards write them
  NOT_FINITE,       // nan, inf or -inf where a finite number is needed
  UNREPRESENTABLE,  // a number, but beyond what a double holds
};

Parsed parse_number(const std::string& s, double& v);
Parsed parse_value(const std::string& s, double& v);

// An expected number: exact, or (with ~) to the digits written.
struct Expected {
  double value;
  double tolerance;
};

Parsed parse_expected(const std::string& s, Expected& e);
bool matches(const Expected& e, double found);
bool matches_angle(const Expected& e, double found_degrees);

// False with the reason in `why` when the word is not a token (0 .. 0xFFFFFFFF).
bool parse_token(const std::string& s, uint32_t& token, std::string& why);
// False when the word is not a key event (0x10000 .. 0xFFFFFFFF).
bool parse_event(const std::string& s, uint32_t& event);

struct EventPattern {
  uint32_t event;
  bool any_argument;
  int32_t argument;
};

// False with the reason in `why` when `s` is not an event pattern.
bool parse_event_pattern(const std::string& s, EventPattern& e, std::string& why);
bool matches(const EventPattern& p, const KeyEvent& k);

std::string event_text(const KeyEvent& k);  // battery_master_toggle=0, 0x1F200=15015

// The second of the day, 0 .. 86399; false when `s` is not a time of day.
bool parse_clock(const std::string& s, int64_t& seconds_of_day);

// False with the reason in `why` for a path that is empty, absolute (a leading / or \), has
// a drive or stream (any colon), separates with backslashes, climbs out with .., or names
// what Windows keeps for itself or changes (the characters < > " | ? * and control
// characters, device names such as NUL or COM1, a name ending in a dot or blank).
bool check_sim_path(const std::string& path, std::string& why);

}  // namespace gaugehost
