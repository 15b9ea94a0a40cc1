#!/usr/bin/env bash
# The main job: builds the modules and gaugehost (installing the native tool chain first if
# it is missing and we are root) and flies the demo scenario, which loads both cockpits on
# sample panels, prints what their gauges show and takes pictures of the panels into
# build/pictures, then takes pictures of every built gauge in a few states each.
set -u
cd "$(dirname "$0")/.."
tools/install-deps.sh --native >/dev/null || echo "demo: could not install the native tool chain" >&2
cmake -S . -B build/native >/dev/null && cmake --build build/native -j "$(nproc 2>/dev/null || echo 2)" >/dev/null ||
  { echo "demo: the build failed" >&2; exit 1; }
build/native/bin/gaugehost run demo/demo.scn --pictures build/pictures || exit
# And every built gauge in a few states each, from the picture cards.
for card in tests/scenarios/pictures/*.scn; do
  name=$(basename "$card" .scn)
  (cd "$(dirname "$card")" && "$OLDPWD/build/native/bin/gaugehost" run "$name.scn" --pictures "$OLDPWD/build/pictures/$name") >/dev/null ||
    echo "demo: the picture card $card failed" >&2
done
echo "demo: pictures of the panels in build/pictures"
