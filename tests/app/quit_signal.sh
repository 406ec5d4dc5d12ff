#!/bin/sh
# SIGTERM and SIGINT end a headless run through the app's background step,
# which writes the store before the app quits. The first run seeds a stored
# music flag that differs from the running one and then waits; the signal's
# background step writes the running flag over it, which the second run reads.
#   quit_signal.sh VORTALIS WORK_DIR
set -u
exe=$1
work=$2
for sig in TERM INT; do
  rm -rf "$work" && mkdir -p "$work" || exit 1
  cd "$work" || exit 1
  printf '%s\n' 'waitfor label @shell LangBg 30000' 'seed store bgsoundon false' \
    'screenshot ready.png' 'wait 100000000' > first.script
  printf '%s\n' 'waitfor label @shell Title 30000' 'expect store bgsoundon true' > second.script
  "$exe" --headless --data-dir data --script first.script > first.out 2>&1 &
  pid=$!
  tries=0
  while [ ! -e ready.png ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "SIG$sig: the first run did not get ready"; cat first.out; kill "$pid" 2>/dev/null; exit 1
    fi
    sleep 0.1
  done
  kill -s "$sig" "$pid"
  wait "$pid"
  rc=$?
  case $sig in TERM) want=143 ;; INT) want=130 ;; esac
  if [ "$rc" -ne "$want" ]; then
    echo "SIG$sig: the first run exited with $rc, not $want"; cat first.out; exit 1
  fi
  if ! "$exe" --headless --data-dir data --script second.script > second.out 2>&1; then
    echo "SIG$sig: the store was not written before the app quit"; cat second.out; exit 1
  fi
  cd - > /dev/null || exit 1
done
echo ok
