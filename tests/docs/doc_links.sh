#!/bin/sh
# Checks the relative links of ROOT/README.md and ROOT/docs/*.md: every linked
# file or folder exists, and a #anchor names a heading of the linked file (as
# the heading's anchor is made on a code host: lower case, spaces to hyphens,
# other signs dropped). Links inside code are not links. Prints each broken
# link as FILE:LINE: ... and exits 1 when there is one.
#
#   doc_links.sh ROOT
set -eu
root=${1:?usage: doc_links.sh ROOT}
cd "$root"
files=README.md
for f in docs/*.md; do
  [ -e "$f" ] && files="$files $f"
done

# shellcheck disable=SC2086
awk '
function slug(text) {
  text = tolower(text)
  gsub(/[^a-z0-9 _-]/, "", text)
  gsub(/ /, "-", text)
  return text
}
function folder(path) {
  if (path !~ /\//) return ""
  sub(/\/[^\/]*$/, "", path)
  return path "/"
}
# a/b/../c -> a/c, ./a -> a
function tidy(path,    n, parts, out, k, i) {
  n = split(path, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
    out[++k] = parts[i]
  }
  path = ""
  for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
  return path
}
function exists(path) {
  return system("test -e \"" path "\"") == 0
}
# The anchors of a Markdown file, read once.
function readAnchors(path,    line, fence, h) {
  if (path in loaded) return
  loaded[path] = 1
  fence = 0
  while ((getline line < path) > 0) {
    if (line ~ /^ *```/) { fence = !fence; continue }
    if (fence || line !~ /^#+ /) continue
    h = line
    sub(/^#+ +/, "", h)
    sub(/ +#* *$/, "", h)
    anchors[path, slug(h)] = 1
  }
  close(path)
}
FNR == 1 { fence = 0 }
/^ *```/ { fence = !fence; next }
fence { next }
{
  line = $0
  gsub(/`[^`]*`/, "", line)
  while (match(line, /\]\([^)]*\)/)) {
    target = substr(line, RSTART + 2, RLENGTH - 3)
    line = substr(line, RSTART + RLENGTH)
    if (target ~ /^[a-z]+:/) continue
    anchor = ""
    if (index(target, "#")) {
      anchor = substr(target, index(target, "#") + 1)
      target = substr(target, 1, index(target, "#") - 1)
    }
    path = target == "" ? FILENAME : tidy(folder(FILENAME) target)
    if (target != "" && !exists(path)) {
      printf "%s:%d: broken link %s: no file %s\n", FILENAME, FNR, target, path
      bad = 1
      continue
    }
    if (anchor == "") continue
    if (path !~ /\.md$/) {
      printf "%s:%d: broken link %s#%s: %s is no Markdown file to hold an anchor\n", FILENAME, FNR, target, anchor, path
      bad = 1
      continue
    }
    readAnchors(path)
    if (!((path, anchor) in anchors)) {
      printf "%s:%d: broken link %s#%s: no heading with that anchor in %s\n", FILENAME, FNR, target, anchor, path
      bad = 1
    }
  }
}
END { exit bad }
' $files
