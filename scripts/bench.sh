#!/usr/bin/env bash
# Builds the benchmark programs and runs them: every figure against its target, each a ratio to
# a baseline measured in the same run. Exits with 1 when a figure is above its target.
#   scripts/bench.sh            # all of them
#   scripts/bench.sh results    # gelva_bench's results-window figures only (calculations, results, charts)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=${GELVA_JOBS:-$(nproc 2>/dev/null || echo 2)}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target gelva_bench scene3d_bench startup_bench >/dev/null

status=0
echo "== Calculations, results window and charts"
build/bench/gelva_bench "$@" || status=1
if [ $# -eq 0 ]; then
  echo "== Start-up"
  build/bench/startup_bench || status=1
  echo "== 3D view"
  QT_QPA_PLATFORM=offscreen build/bench/scene3d_bench 2>/dev/null || status=1
fi
exit $status
