#!/usr/bin/env bash
# Source checks CI runs before building: formatting and the layers' include rules.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
status=0

echo "-- formatting"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${sources[@]}"; then
    echo "check-source: run clang-format -i on the files above" >&2
    status=1
fi

echo "-- layers"
# layer folder, then the folders it must not include
check_layer() {
    local layer="$1"
    shift
    local pathspec=("${layer}/")
    # The router and start-up wire every subsystem together: they sit above the rest of app.
    [ "$layer" = game/app ] && pathspec+=(":!game/app/flow/")
    for banned in "$@"; do
        if git grep -n -E "#include \"${banned}/" -- "${pathspec[@]}" >/tmp/check-source.$$ 2>/dev/null; then
            echo "check-source: ${layer}/ includes ${banned}/:" >&2
            cat /tmp/check-source.$$ >&2
            status=1
        fi
    done
    rm -f /tmp/check-source.$$
}
check_layer platform game desktop tools tests bench
check_layer game desktop tools tests bench
check_layer game/app game/bike game/race game/frontend game/services
check_layer game/bike game/race game/frontend game/services

exit "$status"
