#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded time.
#   FUZZ_SECONDS   seconds per target (default 30)
#   FUZZ_SEED      libFuzzer's seed (default 1, so a CI run replays a known sequence;
#                  set another to explore)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"

"$root/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${CLANG_PACKAGES[@]}"

build_dir="$root/build/fuzz"
seconds="${FUZZ_SECONDS:-30}"
seed="${FUZZ_SEED:-1}"
# Release, without debug info: clang 14 fails on coroutine debug info under the sanitizers.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER=clang++ -DMC_FUZZ=ON -DMC_BUILD_BENCH=OFF -DMC_BUILD_DESKTOP=OFF >/dev/null

for target in nrbf_reader save_record remote_settings; do
    cmake --build "$build_dir" --target "${target}_fuzzer"
    # New inputs go to the working corpus; the committed seeds stay as they are.
    corpus="$build_dir/corpus/$target"
    artifacts="$build_dir/artifacts/$target/"
    mkdir -p "$corpus" "$artifacts"
    max_len=65536
    if [ "$target" = remote_settings ]; then
        # A remote answer nested 100000 deep is 200 KB: the cap lets inputs reach such depth,
        # and a seed that deep starts the run there.
        max_len=262144
        {
            printf '{"Version": '
            head -c 100000 /dev/zero | tr '\0' '['
            head -c 100000 /dev/zero | tr '\0' ']'
            printf '}'
        } >"$corpus/deep-nesting.json"
    fi
    echo "== fuzzing $target for ${seconds}s"
    "$build_dir/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -seed="$seed" \
        -max_len="$max_len" -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$corpus" "$root/tests/fuzz/corpus/$target"
done
