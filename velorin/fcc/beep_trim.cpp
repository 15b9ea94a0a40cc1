#include "velorin/fcc/beep_trim.h"

#include "framework/simulator.h"
#include "velorin/fcc/flight_control.h"
#include "velorin/fcc/flight_director.h"

namespace velorin {
namespace {

constexpr int32_t HAT_STEP = 4500;  // hundredths of a degree between two directions
constexpr double ATTITUDE_STEP_DEG = 0.15;
constexpr float SPEED_STEP = 0.1f;

// The hat's eight directions, clockwise from straight ahead: forward (+1) or back (-1), right
// (+1) or left (-1).
struct Direction {
  int forward, right;
};
constexpr Direction DIRECTIONS[] = {
    {1, 0},    // 0      forward
    {1, 1},    // 4500   forward right
    {0, 1},    // 9000   right
    {-1, 1},   // 13500  back right
    {-1, 0},   // 18000  back
    {-1, -1},  // 22500  back left
    {0, -1},   // 27000  left
    {1, -1},   // 31500  forward left
};

// The lateral modes in which left and right turn the heading index.
constexpr int32_t HEADING_INDEX_MODES[] = {200, 201, 202, 203, 300, 400, 500, 600};

void send(BeepTrimStep& step, sim::Event e) { step.events[step.event_count++] = e; }

// Forward raises or lowers one of the simulator's references, back does the opposite.
void step_reference(BeepTrimStep& step, int forward, sim::Event on_forward, sim::Event on_back) {
  if (forward > 0) send(step, on_forward);
  if (forward < 0) send(step, on_back);
}

}  // namespace

BeepTrimStep beep_trim_step(int32_t pitch_mode, int32_t lateral_mode, int32_t hat) {
  BeepTrimStep step;
  if (hat < 0 || hat % HAT_STEP != 0 || hat / HAT_STEP >= 8) return step;
  const Direction d = DIRECTIONS[hat / HAT_STEP];
  switch (pitch_mode) {
    case 107:  // G.SPD hover: forward and right speed up the ground-speed targets
      step.speed = static_cast<float>(d.forward) * SPEED_STEP;
      step.lateral_speed = static_cast<float>(d.right) * SPEED_STEP;
      break;
    case 20:
      step_reference(step, d.forward, sim::event::airspeed_reference_inc, sim::event::airspeed_reference_dec);
      break;
    case 30:
    case 40:
    case 70:  // forward is down, as on the stick
      step_reference(step, d.forward, sim::event::vertical_speed_reference_dec,
                     sim::event::vertical_speed_reference_inc);
      break;
    default:
      step.pitch_deg = d.forward * ATTITUDE_STEP_DEG;
      step.bank_deg = d.right * ATTITUDE_STEP_DEG;
      break;
  }
  for (int32_t mode : HEADING_INDEX_MODES)
    if (lateral_mode == mode)
      step_reference(step, d.right, sim::event::heading_index_inc, sim::event::heading_index_dec);
  return step;
}

void beep_trim(int32_t hat) {
  const BeepTrimStep step =
      beep_trim_step(flight_director.fd_pitch_mode, flight_director.fd_lateral_mode, hat);
  if (step.pitch_deg != 0 || step.bank_deg != 0) trim_attitude_references(step.pitch_deg, step.bank_deg);
  if (step.speed != 0 || step.lateral_speed != 0) step_speed_targets(step.speed, step.lateral_speed);
  for (int i = 0; i < step.event_count; ++i) sim::send(step.events[i], 0);
}

}  // namespace velorin
