#!/usr/bin/env bash
# Builds everything and runs every test.
#   --sanitize   build and run under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"

build_dir="$root/build/test"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMC_WERROR=ON)
for arg in "$@"; do
    case "$arg" in
        --sanitize) build_dir="$root/build/sanitize"; options=(-DCMAKE_BUILD_TYPE=Debug -DMC_WERROR=ON -DMC_SANITIZE=ON -DMC_BUILD_BENCH=OFF) ;;
        *) echo "test.sh: unknown option '$arg'" >&2; exit 2 ;;
    esac
done

"$root/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${INTEROP_PACKAGES[@]}"
cmake -S "$root" -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
