#!/usr/bin/env bash
# Builds GELVA and runs every test: the full build (core + ui), a second build of the core, the
# ui and their tests with AddressSanitizer and UndefinedBehaviorSanitizer, and the file readers
# under libFuzzer (label fuzz: each target's seed corpus, then GELVA_FUZZ_SECONDS of fuzzing, 15
# by default).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh

jobs=${GELVA_JOBS:-$(nproc 2>/dev/null || echo 2)}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

echo "== Building GELVA and its tests"
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

echo "== Building the core, the ui and their tests with sanitizers"
# No benchmarks: only what the sanitizer test run needs.
sanitize="-fsanitize=address,undefined,float-cast-overflow"
cmake -S . -B build-asan "${generator[@]}" -DGELVA_CORE_ONLY=OFF -DGELVA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DGELVA_CORE_TEST_SHARDS="$jobs" \
  -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j "$jobs"

echo "== Building the file-reader fuzz targets"
cmake -S . -B build-fuzz "${generator[@]}" -DGELVA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELVA_FUZZ_SECONDS="${GELVA_FUZZ_SECONDS:-15}" >/dev/null
cmake --build build-fuzz -j "$jobs"

status=0
echo "== Core and ui tests with sanitizers"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs") || status=1

echo "== All tests"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1
echo "== File readers under the fuzzer"
(cd build-fuzz && ctest -L fuzz --output-on-failure -j "$jobs") || status=1
exit $status
