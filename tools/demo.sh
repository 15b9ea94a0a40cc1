#!/usr/bin/env bash
# The main job: builds the modules and gaugehost (installing the native tool chain first if
# it is missing and we are root) and flies the demo scenario, which loads both cockpits on
# sample panels, prints what their gauges show and takes pictures of the panels into
# build/pictures.
set -u
cd "$(dirname "$0")/.."
tools/install-deps.sh --native >/dev/null || echo "demo: could not install the native tool chain" >&2
cmake -S . -B build/native >/dev/null && cmake --build build/native -j "$(nproc 2>/dev/null || echo 2)" >/dev/null ||
  { echo "demo: the build failed" >&2; exit 1; }
build/native/bin/gaugehost run demo/demo.scn --pictures build/pictures || exit
echo "demo: pictures of the panels in build/pictures"
