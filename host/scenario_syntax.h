#pragma once

// The words of a scenario line, the numbers and event patterns written in them, and the
// matchers that decide whether what the host found is what a card expects. Nothing here
// knows the host; every function is pure.
//
// Contract:
//   - split_words: blanks and tabs separate words; a double quote keeps blanks inside a word
//     (with the escapes \n \t \r \0, and any other character after a backslash as itself);
//     a # outside a word starts a comment. `ok` is false when a quote is not closed.
//   - parse_number: decimal, 0x hexadecimal, or a fraction a/b of two such numbers.
//   - parse_expected: a number that must match exactly (to 1e-9 of its size), or, written
//     with a leading ~, to the digits written: ~124.2 accepts 124.15 up to 124.25.
//   - matches: NaN matches NaN only.
//   - matches_angle: the same for a needle's angle in degrees, as a direction on the face:
//     359.9 is 0.1 from 0, and -30 is 330.
//   - parse_event_pattern: EVENT or EVENT=ARGUMENT; without an argument any argument matches.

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

bool parse_number(const std::string& s, double& v);

// An expected number: exact, or (with ~) to the digits written.
struct Expected {
  double value;
  double tolerance;
};

bool parse_expected(const std::string& s, Expected& e);
bool matches(const Expected& e, double found);
bool matches_angle(const Expected& e, double found_degrees);

struct EventPattern {
  uint32_t event;
  bool any_argument;
  int32_t argument;
};

// False with the reason in `why` when `s` is not an event pattern.
bool parse_event_pattern(const std::string& s, EventPattern& e, std::string& why);
bool matches(const EventPattern& p, const KeyEvent& k);

std::string event_text(const KeyEvent& k);  // 0x1F200=15015

}  // namespace gaugehost
