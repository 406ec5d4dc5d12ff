#!/bin/sh
# A headless run that checks the layout but takes no screenshot loads the
# layout check alone: none of SDL's libraries is mapped into it, also where
# texts lie on pictures (ROAD, level 1's road with its checks). A screenshot
# then loads the renderer.
#   layout_without_sdl.sh VORTALIS WORK_DIR ROAD
set -u
exe=$1
work=$2
road=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
cp "$road" check.script || exit 1
printf '%s\n' 'waitfor label @shell LangBg 30000' 'expect layout @stage' 'screenshot shot.png' > shot.script
for run in check shot; do
  rm -rf data
  LD_DEBUG=files "$exe" --headless --data-dir data --script $run.script > $run.out 2> $run.loads
  rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "$run: the run failed ($rc)"; cat $run.out; exit 1
  fi
  if ! grep -q 'file=[^ ]*vortalis_layout\.so' $run.loads; then
    echo "$run: the layout check was not loaded"; exit 1
  fi
done
if grep 'file=[^ ]*libSDL2' check.loads; then
  echo "check: SDL was loaded for a layout check"; exit 1
fi
if ! grep -q 'file=[^ ]*libSDL2' shot.loads; then
  echo "shot: the screenshot loaded no SDL: is this test still watching the loads?"; exit 1
fi
rm -rf "$work"
