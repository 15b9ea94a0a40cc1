/*
 * Keeps one counter of simulated time, elapsed_, and derives every time-driven token from it plus
 * a base; other tokens live in values_. Setting a time token therefore moves its base and leaves
 * elapsed_ alone, so ramps in progress are undisturbed. Changes to ordinary tokens by set, apply
 * or an instant ramp also drop any running ramp, or the next advance would overwrite them. Only
 * advance moves time and writes ramp values.
 */
#include "host/variables.h"

#include <cmath>

namespace gaugehost {
namespace {

// What each time-driven token can show; the simulation time is any finite number of seconds.
struct TimeRange {
  uint32_t token;
  double lo, hi;
  const char* values;
};

constexpr TimeRange TIME_RANGES[] = {
    {sim::var::tick_count.token, 0, 65535, "a whole number 0 .. 65535"},
    {sim::var::clock_hour.token, 0, 23, "a whole number 0 .. 23"},
    {sim::var::clock_minute.token, 0, 59, "a whole number 0 .. 59"},
    {sim::var::clock_second.token, 0, 59, "a whole number 0 .. 59"},
};

// NaN fails the range comparisons and is refused for the ranged tokens; tokens not driven by time
// accept anything.
bool fits_time_token(uint32_t token, double value) {
  if (token == sim::var::simulation_time_s.token) return std::isfinite(value);
  for (const TimeRange& r : TIME_RANGES)
    if (r.token == token) return value >= r.lo && value <= r.hi && value == std::floor(value);
  return true;
}

}  // namespace

const char* Variables::time_token_values(uint32_t token) {
  if (token == sim::var::simulation_time_s.token) return "a finite number of seconds";
  for (const TimeRange& r : TIME_RANGES)
    if (r.token == token) return r.values;
  return nullptr;
}

bool Variables::is_time_token(uint32_t token) {
  return token == sim::var::tick_count.token || token == sim::var::clock_hour.token ||
         token == sim::var::clock_minute.token || token == sim::var::clock_second.token ||
         token == sim::var::simulation_time_s.token;
}

int64_t Variables::clock_units() const { return clock_base_ + elapsed_; }

double Variables::get(uint32_t token) const {
  int64_t clock_seconds = clock_units() / TIME_UNITS_PER_SECOND;
  switch (token) {
    case sim::var::tick_count.token:
      return static_cast<double>(((tick_base_ + elapsed_ / TIME_UNITS_PER_TICK) % 65536 + 65536) % 65536);
    case sim::var::clock_hour.token: return static_cast<double>(clock_seconds / 3600 % 24);
    case sim::var::clock_minute.token: return static_cast<double>(clock_seconds / 60 % 60);
    case sim::var::clock_second.token: return static_cast<double>(clock_seconds % 60);
    case sim::var::simulation_time_s.token:
      return sim_time_base_ + static_cast<double>(elapsed_) / TIME_UNITS_PER_SECOND;
    default: {
      auto it = values_.find(token);
      // A variable that was never written reads 0.
      return it == values_.end() ? 0.0 : it->second;
    }
  }
}

void Variables::set_clock(int64_t seconds_of_day) {
  constexpr int64_t DAY = 86400 * TIME_UNITS_PER_SECOND;
  // Reducing to one day before multiplying keeps the product small, and adding DAY brings a
  // negative difference back into 0 .. DAY-1. With 10 s elapsed, setting 12:00:00 stores 11:59:50.
  clock_base_ = ((seconds_of_day % 86400 * TIME_UNITS_PER_SECOND - elapsed_) % DAY + DAY) % DAY;
}

// Does not look at held_, so a held variable can still be set directly, and hold relies on that.
bool Variables::set(uint32_t token, double value) {
  if (!fits_time_token(token, value)) return false;
  if (!is_time_token(token)) {
    values_[token] = value;
    ramps_.erase(token);
    return true;
  }
  if (token == sim::var::simulation_time_s.token) {
    sim_time_base_ = value - static_cast<double>(elapsed_) / TIME_UNITS_PER_SECOND;
    return true;
  }
  // A whole number within the token's range: exact as an integer.
  int64_t v = static_cast<int64_t>(value);
  // The fields not being set keep their present reading: minute 30 at 12:05:09 gives 12:30:09.
  // set_clock then starts that second afresh, dropping any fraction.
  int64_t clock_seconds = clock_units() / TIME_UNITS_PER_SECOND % 86400;
  int64_t h = clock_seconds / 3600, m = clock_seconds / 60 % 60, s = clock_seconds % 60;
  switch (token) {
    case sim::var::tick_count.token: tick_base_ = v - elapsed_ / TIME_UNITS_PER_TICK; break;
    case sim::var::clock_hour.token: set_clock(v * 3600 + m * 60 + s); break;
    case sim::var::clock_minute.token: set_clock(h * 3600 + v * 60 + s); break;
    case sim::var::clock_second.token: set_clock(h * 3600 + m * 60 + v); break;
  }
  return true;
}

bool Variables::apply(uint32_t token, double value) {
  if (is_held(token) || is_time_token(token)) return false;
  values_[token] = value;
  ramps_.erase(token);
  return true;
}

// Setting first ends any ramp on the token, and ramp refuses held ones, so advance need not check
// held_.
bool Variables::hold(uint32_t token, double value) {
  if (!set(token, value)) return false;
  held_.insert(token);
  return true;
}

void Variables::free(uint32_t token) { held_.erase(token); }

bool Variables::ramp(uint32_t token, double target, int64_t duration) {
  if (is_held(token) || is_time_token(token)) return false;
  if (duration <= 0) {
    values_[token] = target;
    ramps_.erase(token);
    return true;
  }
  // get returns the value as of the last advance, so a ramp replacing another continues from where
  // that one had got.
  ramps_[token] = Ramp{get(token), target, elapsed_, duration};
  return true;
}

void Variables::advance(int64_t units) {
  if (units < 0) return;
  // Comparing with the time left avoids overflow in elapsed_ + units when units is huge.
  elapsed_ = units > MAX_SIMULATED_TIME - elapsed_ ? MAX_SIMULATED_TIME : elapsed_ + units;
  for (auto it = ramps_.begin(); it != ramps_.end();) {
    const Ramp& r = it->second;
    int64_t done = elapsed_ - r.start;
    // A finished ramp stores its target itself, free of rounding, even if the step overshoots.
    // Before that, 0 to 10 over 4 units reads 2.5 after 1.
    if (done >= r.duration) {
      values_[it->first] = r.to;
      it = ramps_.erase(it);
    } else {
      values_[it->first] =
          r.from + (r.to - r.from) * static_cast<double>(done) / static_cast<double>(r.duration);
      ++it;
    }
  }
}

}  // namespace gaugehost
