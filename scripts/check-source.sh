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
# The game's layers, lowest first, one folder each. Every file of the game lies directly in one
# of these folders and may include its own folder and those before it, never a later one; so no
# two folders can include each other, directly or round a circle.
layers="
game/app/shared
game/app/data
game/frontend/kit
game/frontend/kit/sound
game/services
game/bike
game/bike/demo
game/bike/engine
game/bike/effects
game/race/rules
game/race/ghost
game/race/track
game/race/route
game/race/drivers
game/race/core
game/race/camera
game/race/tutorial
game/race/display
game/race/scene
game/frontend/screens
game/frontend/screens/garage
game/frontend/screens/rewards
game/frontend/screens/tutorial
game/frontend/screens/main
game/app/flow
"
# Outside the game: platform knows nothing of the rest; the game nothing of its users.
outer="
platform
game
desktop tools tests bench
"
if [ -n "${CHECK_SOURCE_FILES:-}" ]; then
    # For trying the rules on a file that is not committed.
    mapfile -t files < <(printf '%s\n' $CHECK_SOURCE_FILES)
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
{
    printf '%s:0:#file\n' "${files[@]}"
    printf '%s\n' "${files[@]}" | xargs grep -n -H -E '^#include "[^"]+"' /dev/null
} | awk -v layers="$layers" -v outer="$outer" '
function rank_of(path, list, names, n,    i, j, best, bestlen, parts, k) {
    best = -1; bestlen = -1
    for (i = 1; i <= n; i++) {
        k = split(names[i], parts, " ")
        for (j = 1; j <= k; j++)
            if (index(path, parts[j] "/") == 1 && length(parts[j]) > bestlen) {
                best = i; bestlen = length(parts[j])
            }
    }
    return best
}
BEGIN {
    nl = split(layers, rawl, "\n"); n = 0
    for (i = 1; i <= nl; i++) if (rawl[i] != "") lname[++n] = rawl[i]
    no = split(outer, rawo, "\n"); m = 0
    for (i = 1; i <= no; i++) if (rawo[i] != "") oname[++m] = rawo[i]
    bad = 0
}
{
    file = $0; sub(/:.*/, "", file)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    if ($0 ~ /:0:#file$/) inc = ""
    fo = rank_of(file, oname, oname, m); io = rank_of(inc, oname, oname, m)
    if (fo > 0 && io > fo) { print "check-source: " file " includes " inc " (above it)"; bad = 1; next }
    if (index(file, "game/") != 1) next
    fl = rank_of(file, lname, lname, n)
    dir = file; sub(/\/[^\/]*$/, "", dir)
    if (fl < 0 || dir != lname[fl]) {
        if (!(file in told)) print "check-source: " file " lies in no layer folder (add its folder to the list)"
        told[file] = 1; bad = 1; next
    }
    if (inc == "" || index(inc, "game/") != 1) next
    il = rank_of(inc, lname, lname, n)
    if (il > fl) {
        print "check-source: " file " (" lname[fl] ") includes " inc " (" lname[il] ", a later layer)"
        bad = 1
    }
}
END { exit bad }
' >&2 || status=1

exit "$status"
