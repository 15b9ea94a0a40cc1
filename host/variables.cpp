#include "host/variables.h"

namespace gaugehost {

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

void Variables::set(uint32_t token, double value) {
  int64_t clock_seconds = clock_units() / TIME_UNITS_PER_SECOND % 86400;
  int64_t h = clock_seconds / 3600, m = clock_seconds / 60 % 60, s = clock_seconds % 60;
  int64_t v = static_cast<int64_t>(value);
  switch (token) {
    case TOKEN_TICK_COUNT: tick_base_ = v - elapsed_ / TIME_UNITS_PER_TICK; return;
    case TOKEN_CLOCK_HOURS: set_clock(v * 3600 + m * 60 + s); return;
    case TOKEN_CLOCK_MINUTES: set_clock(h * 3600 + v * 60 + s); return;
    case TOKEN_CLOCK_SECONDS: set_clock(h * 3600 + m * 60 + v); return;
    case TOKEN_SIM_TIME:
      sim_time_base_ = value - static_cast<double>(elapsed_) / TIME_UNITS_PER_SECOND;
      return;
    default:
      values_[token] = value;
      ramps_.erase(token);
  }
}

bool Variables::apply(uint32_t token, double value) {
  if (is_held(token) || is_time_token(token)) return false;
  values_[token] = value;
  ramps_.erase(token);
  return true;
}

void Variables::hold(uint32_t token, double value) {
  set(token, value);
  held_.insert(token);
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
  elapsed_ += units;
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
