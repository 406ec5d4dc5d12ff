#!/usr/bin/env bash
# Writes app/link-order.txt, the executable's functions in the order headless
# plays first run them: level 1's road (the one the speed and memory figures
# play), then what the other levels' scripts add. The game's link lays its code
# out in that order (CMakeLists.txt), so that what a run needs lies together.
# Run it on a release build when the game's code has changed much (a function
# the list lacks is linked after those it names, so a stale list costs pages,
# never correctness):
#   tools/link-order.sh [BUILD_DIR]      (default build/release; needs valgrind)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
exe="$build/vortalis"
[[ -x "$exe" ]] || { echo "link-order: no $exe (build the release first)" >&2; exit 1; }
command -v valgrind > /dev/null || { echo "link-order: valgrind is needed (tools/debian-packages.txt)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play SCRIPT PROFILE [callgrind options]: a profile of the functions a
# headless run of SCRIPT executes, by their linker names.
play() {
  local script=$1 profile=$2
  shift 2
  rm -rf "$work/data" && mkdir "$work/data"
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$profile" "$@" \
    "$exe" --headless --data-dir "$work/data" --script "$script" > "$work/log" 2>&1 ||
    echo "link-order: $(basename "$script") did not finish; what it ran is listed" >&2
}

# Level 1's road in steps of a million blocks: the steps' profiles (road.1,
# road.2, ..., and road for the last), in turn, tell when each function first ran.
play "$root/tests/scripts/level01_road.script" "$work/road" --dump-every-bb=1000000
profiles=()
while IFS= read -r file; do profiles+=("$file"); done < <(ls "$work"/road.* 2> /dev/null | sort -V)
profiles+=("$work/road")
n=0
for script in "$root"/tests/scripts/level{02..11}_{main,road}.script; do
  [[ -f "$script" ]] || continue
  n=$((n + 1))
  play "$script" "$work/level$n"
  profiles+=("$work/level$n")
done

# Each profile names an object (ob=) and a function (fn=) once in full with
# an id, then by the id alone; a function's costs follow its fn= line.
awk -v exe="$exe" '
  function named(line,   rest, id) {
    rest = substr(line, index(line, "=") + 1)
    id = rest; sub(/ .*/, "", id)
    if (index(rest, " ")) names[FILENAME, substr(line, 1, 1), id] = substr(rest, index(rest, " ") + 1)
    return names[FILENAME, substr(line, 1, 1), id]
  }
  /^ob=/ { object = named($0); next }
  /^cob=/ { named(substr($0, 2)); next }
  /^cfn=/ { named(substr($0, 2)); next }
  /^fn=/ {
    name = named($0)
    sub(/'\''[0-9]+$/, "", name)
    if (object == exe && name !~ /^0x/ && !(name in listed)) { listed[name] = 1; print name }
  }
' "${profiles[@]}" > "$root/app/link-order.txt"
echo "link-order: $(wc -l < "$root/app/link-order.txt") functions in app/link-order.txt"
