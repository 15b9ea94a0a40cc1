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
    {TOKEN_TICK_COUNT, 0, 65535, "a whole number 0 .. 65535"},
    {TOKEN_CLOCK_HOURS, 0, 23, "a whole number 0 .. 23"},
    {TOKEN_CLOCK_MINUTES, 0, 59, "a whole number 0 .. 59"},
    {TOKEN_CLOCK_SECONDS, 0, 59, "a whole number 0 .. 59"},
};

bool fits_time_token(uint32_t token, double value) {
  if (token == TOKEN_SIM_TIME) return std::isfinite(value);
  for (const TimeRange& r : TIME_RANGES)
    if (r.token == token) return value >= r.lo && value <= r.hi && value == std::floor(value);
  return true;
}

}  // namespace

const char* Variables::time_token_values(uint32_t token) {
  if (token == TOKEN_SIM_TIME) return "a finite number of seconds";
  for (const TimeRange& r : TIME_RANGES)
    if (r.token == token) return r.values;
  return nullptr;
}

bool Variables::is_time_token(uint32_t token) {
  return token == TOKEN_TICK_COUNT || token == TOKEN_CLOCK_HOURS ||
         token == TOKEN_CLOCK_MINUTES || token == TOKEN_CLOCK_SECONDS || token == TOKEN_SIM_TIME;
}

int64_t Variables::clock_units() const { return clock_base_ + elapsed_; }

double Variables::get(uint32_t token) const {
  int64_t clock_seconds = clock_units() / TIME_UNITS_PER_SECOND;
  switch (token) {
    case TOKEN_TICK_COUNT:
      return static_cast<double>(((tick_base_ + elapsed_ / TIME_UNITS_PER_TICK) % 65536 + 65536) % 65536);
    case TOKEN_CLOCK_HOURS: return static_cast<double>(clock_seconds / 3600 % 24);
    case TOKEN_CLOCK_MINUTES: return static_cast<double>(clock_seconds / 60 % 60);
    case TOKEN_CLOCK_SECONDS: return static_cast<double>(clock_seconds % 60);
    case TOKEN_SIM_TIME:
      return sim_time_base_ + static_cast<double>(elapsed_) / TIME_UNITS_PER_SECOND;
    default: {
      auto it = values_.find(token);
      return it == values_.end() ? 0.0 : it->second;
    }
  }
}

void Variables::set_clock(int64_t seconds_of_day) {
  constexpr int64_t DAY = 86400 * TIME_UNITS_PER_SECOND;
  clock_base_ = ((seconds_of_day % 86400 * TIME_UNITS_PER_SECOND - elapsed_) % DAY + DAY) % DAY;
}

bool Variables::set(uint32_t token, double value) {
  if (!fits_time_token(token, value)) return false;
  if (!is_time_token(token)) {
    values_[token] = value;
    ramps_.erase(token);
    return true;
  }
  if (token == TOKEN_SIM_TIME) {
    sim_time_base_ = value - static_cast<double>(elapsed_) / TIME_UNITS_PER_SECOND;
    return true;
  }
  // A whole number within the token's range: exact as an integer.
  int64_t v = static_cast<int64_t>(value);
  int64_t clock_seconds = clock_units() / TIME_UNITS_PER_SECOND % 86400;
  int64_t h = clock_seconds / 3600, m = clock_seconds / 60 % 60, s = clock_seconds % 60;
  switch (token) {
    case TOKEN_TICK_COUNT: tick_base_ = v - elapsed_ / TIME_UNITS_PER_TICK; break;
    case TOKEN_CLOCK_HOURS: set_clock(v * 3600 + m * 60 + s); break;
    case TOKEN_CLOCK_MINUTES: set_clock(h * 3600 + v * 60 + s); break;
    case TOKEN_CLOCK_SECONDS: set_clock(h * 3600 + m * 60 + v); break;
  }
  return true;
}

bool Variables::apply(uint32_t token, double value) {
  if (is_held(token) || is_time_token(token)) return false;
  values_[token] = value;
  ramps_.erase(token);
  return true;
}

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
  ramps_[token] = Ramp{get(token), target, elapsed_, duration};
  return true;
}

void Variables::advance(int64_t units) {
  if (units < 0) return;
  elapsed_ = units > MAX_SIMULATED_TIME - elapsed_ ? MAX_SIMULATED_TIME : elapsed_ + units;
  for (auto it = ramps_.begin(); it != ramps_.end();) {
    const Ramp& r = it->second;
    int64_t done = elapsed_ - r.start;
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
