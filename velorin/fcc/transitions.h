#pragma once

// The flight director's automatic mode changes that the steering performs at its points in
// the cycle (captures of armed modes, losses of captured signals, level-off, altitude capture),
// and go-around. Each change of a mode sets the redraw count. The transition sequences T.UP and
// T.DWN run in the coupler's update (flight_director.cpp).

namespace velorin {

// The pitch channel (fd_pitch_mode) or the collective channel (fd_collective_mode).
enum class FdChannel { PITCH, COLLECTIVE };

// Before the lateral steering: an armed LOC, BC or VOR1 is captured when its signal is there.
void capture_lateral();
// In the lateral steering: a captured LOC, BC or VOR1 whose signal is lost goes back to armed.
// True when it did, so the steering computes no bank command this cycle.
bool revert_lost_lateral();
// Before a channel's steering: its armed glideslope is captured inside the deviation window.
void capture_glideslope(FdChannel channel);
// A channel holding G/S: tests for level-off with the signal usable (or level-off already
// set); true when the glideslope steering goes on. With the signal lost and no level-off the
// channel reverts to V/S or goes around, and the result is false.
bool glideslope_usable(FdChannel channel);
// A channel holding V/S with ALT armed: the preselected altitude is captured when the altitude
// lies within margin feet of it; true when it was captured.
bool capture_altitude(FdChannel channel, double margin);
// The approach height: hover_height when T.DWN is armed and it is above 50, else 50.
double approach_height();
// The collective law sets the level-off bit when T.DWN is armed and the helicopter sinks to it.
void set_level_off();
// Go-around: on the collective when it is coupled under A/S, else on the pitch channel; the
// lateral mode drops and T.UP and T.DWN end. The caller sets the redraw count.
void go_around();

}  // namespace velorin
