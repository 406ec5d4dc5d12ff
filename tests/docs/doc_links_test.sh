#!/bin/sh
# The link check on a small tree of its own: it names exactly the broken links
# and fails.
#
#   doc_links_test.sh CHECKER FIXTURE
set -u
out=$(sh "$1" "$2")
rc=$?
want='README.md:6: broken link docs/gone.md: no file docs/gone.md
README.md:6: broken link docs/guide.md#nowhere: no heading with that anchor in docs/guide.md
docs/guide.md:6: broken link ../README.md#not-a-heading: no heading with that anchor in README.md
docs/guide.md:12: broken link notes.txt#top: docs/notes.txt is no Markdown file to hold an anchor
docs/guide.md:12: broken link picture.png: no file docs/picture.png'
if [ "$rc" -ne 1 ] || [ "$out" != "$want" ]; then
  echo "expected exit 1 and:"
  echo "$want"
  echo "found exit $rc and:"
  echo "$out"
  exit 1
fi
