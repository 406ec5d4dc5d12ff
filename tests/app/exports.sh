#!/bin/sh
# The modules the game opens (its packages and front-end modules) bind to the
# executable's exports: none of them imports a function that the executable
# keeps out of its exported symbols (LOCAL_MAP, cmake/LocalTemplates.cmake).
#   exports.sh NM LOCAL_MAP PACKAGES_DIR MODULE...
set -u
nm=$1
map=$2
packages=$3
shift 3
kept=$(mktemp) && imports=$(mktemp) || exit 1
trap 'rm -f "$kept" "$imports"' EXIT
sed -n 's/^ *\(_Z[^;]*\);$/\1/p' "$map" | sort -u > "$kept"
if [ ! -s "$kept" ]; then
  echo "$map keeps no function to itself: is this test still reading it?"; exit 1
fi
status=0
for module in "$@" "$packages"/*.so; do
  if ! "$nm" -D --undefined-only "$module" > "$imports"; then
    echo "$module: $nm cannot read it"; status=1; continue
  fi
  missing=$(awk '{ sub(/@.*/, "", $2); print $2 }' "$imports" | sort -u | comm -12 "$kept" -)
  if [ -n "$missing" ]; then
    echo "$module imports what the executable does not export:"; echo "$missing"; status=1
  fi
done
exit $status
