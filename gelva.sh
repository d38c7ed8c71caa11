#!/usr/bin/env bash
# Builds GELVA and starts it, passing on its arguments (an optional project path).
set -euo pipefail
# A project named from the caller's folder, which the cd below leaves.
args=()
for a in "$@"; do
  case "$a" in
    /*|"") args+=("$a") ;;
    *) args+=("$PWD/$a") ;;
  esac
done
cd "$(dirname "$0")"
bash scripts/deps.sh

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target gelva

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "gelva: no display is available (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "Start GELVA from a desktop session, or under a virtual display: xvfb-run ./gelva.sh" >&2
  exit 1
fi
exec ./build/bin/gelva ${args[@]+"${args[@]}"}
