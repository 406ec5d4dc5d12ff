#!/bin/sh
# Fails when a comment in the sources under ROOT (default: the checkout this
# script lives in) is only a step number, or opens with a step number that no
# line above it introduces. Such a comment points at a numbered list kept
# somewhere else; say what the step does instead.
#   tools/check-step-comments.sh [ROOT]
# A numbered list written out in the comment itself, after a line that says
# what it lists, is fine. build/ and .git/ are left out.
set -eu
root=${1:-$(dirname "$0")/..}
cd "$root"

found=$(find . \( -path ./build -o -path ./.git \) -prune -o -type f \
          \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.c' -o -name '*.cc' -o -name '*.inc' \
             -o -name '*.script' -o -name '*.cmake' -o -name 'CMakeLists.txt' -o -name '*.sh' \
             -o -name 'Makefile' \) -print |
  LC_ALL=C sort | tr '\n' '\0' | xargs -0 -r awk '
    function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
    # A number or a dotted number, alone or several joined by , & - and to or.
    function bare(b) {
      return b ~ /^(steps?[ \t]*)?[0-9]+(\.[0-9]+)*[.):]?([ \t]*(,|&|-|and|to|or)[ \t]*[0-9]+(\.[0-9]+)*[.):]?)*$/
    }
    # A step number, or several joined, that ends in "." or ")" and opens the comment.
    function opens(b) {
      return b ~ /^steps?[ \t]*[0-9]/ ||
             b ~ /^[0-9]+(\.[0-9]+)*[.)]?([ \t]*(,|&|-|and|to|or)[ \t]*[0-9]+(\.[0-9]+)*[.)]?)*[.)]([ \t]|$)/
    }
    function report() { printf "%s:%d: %s\n", FILENAME, FNR, $0 }
    FNR == 1 {
      after_comment = 0
      hash = FILENAME ~ /(\.script|\.cmake|\/CMakeLists\.txt|\.sh|\/Makefile)$/
    }
    {
      whole = 0; body = ""; trailing = ""
      if (hash) {
        if ($0 ~ /^[ \t]*#/ && $0 !~ /^#!/) { whole = 1; body = $0; sub(/^[ \t]*#+/, "", body) }
      } else if ($0 ~ /^[ \t]*\/\//) {
        whole = 1; body = $0; sub(/^[ \t]*\/\/+/, "", body)
      } else if ($0 ~ /^[ \t]*\/\*.*\*\/[ \t]*$/) {
        whole = 1; body = $0; sub(/^[ \t]*\/\*+/, "", body); sub(/\*+\/[ \t]*$/, "", body)
      } else if (match($0, /[ \t;{}()]\/\/[^\/]/)) {
        trailing = substr($0, RSTART + 3)
      }
      if (whole) {
        b = tolower(trim(body)); sub(/^-+[ \t]*/, "", b)
        if (bare(b) || (opens(b) && !after_comment)) report()
      } else if (trailing != "") {
        # After code, only a number in the shape of a step: "3." or "4)".
        b = tolower(trim(trailing))
        if (bare(b) && b ~ /^steps?|[.)]$/) report()
      }
      after_comment = whole
    }
  ')

if [ -n "$found" ]; then
  echo "comments that are a step number of a list kept elsewhere (say what the step does):"
  echo "$found"
  exit 1
fi
