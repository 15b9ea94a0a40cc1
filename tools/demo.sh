#!/usr/bin/env bash
# The main job: builds the modules and gaugehost (installing the native tool chain first if
# it is missing and we are root) and flies the demo scenario, which loads both cockpits on
# sample panels and prints what their gauges show.
set -u
cd "$(dirname "$0")/.."
tools/install-deps.sh --native >/dev/null || echo "demo: could not install the native tool chain" >&2
cmake -S . -B build/native >/dev/null && cmake --build build/native -j "$(nproc 2>/dev/null || echo 2)" >/dev/null ||
  { echo "demo: the build failed" >&2; exit 1; }
exec build/native/bin/gaugehost run demo/demo.scn
