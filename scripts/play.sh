#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (e.g. --autopilot).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
"$root/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DMC_BUILD_TESTS=OFF -DMC_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target motocircuit
exec "$root/build/release/desktop/motocircuit" "$@"
