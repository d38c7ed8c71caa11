#!/usr/bin/env bash
# Fuzzes one file reader for as long as you like, on one core.
#   scripts/fuzz.sh <target> [seconds]      seconds 0 (the default) runs until Ctrl-C
# Targets are the folders of tests/fuzz/corpus/ (projet, base_sols, tarvelo ...). The inputs
# found are kept in build-fuzz/fuzz-corpus/<target>/, a failing input and its replay command
# in build-fuzz/fuzz-findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ ! -d "tests/fuzz/corpus/$1" ]; then
  echo "usage: scripts/fuzz.sh <target> [seconds]; targets: $(ls tests/fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi
target=$1 seconds=${2:-0}
bash scripts/deps.sh
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build-fuzz "${generator[@]}" -DGELVA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "${GELVA_JOBS:-2}" --target "${target}_fuzz"
exec bash tests/fuzz/run_fuzz_target.sh "build-fuzz/fuzz/${target}_fuzz" "tests/fuzz/corpus/$target" \
  "build-fuzz/fuzz-findings/$target" "$seconds" "build-fuzz/fuzz-corpus/$target"
