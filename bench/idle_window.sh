#!/bin/sh
# The window's share of a core while it rests, under a virtual X server: on
# the language screen (a fresh storage folder) and on the title (a folder that
# has seen the language screen), with the default renderer and with SDL's
# software renderer. Beside each, the same window's share while its start-up
# moves, from the same run.
#   idle_window.sh VORTALIS [SECONDS]
set -eu
exe=$1
secs=${2:-10}
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# utime + stime of a process, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# share PID FROM TO: the share of a core the process used from FROM s to TO s
# after its start.
share() {
  sleep "$2"
  a=$(ticks "$1")
  sleep "$(( $3 - $2 ))"
  b=$(ticks "$1")
  awk -v a="$a" -v b="$b" -v s="$(( $3 - $2 ))" -v hz="$hz" 'BEGIN {printf "%.1f", 100 * (b - a) / hz / s}'
}

# The title needs a folder where the language screen was seen.
printf 'waitfor label @shell LangBg 30000\nbackground\n' > "$work/seed.script"
"$exe" --headless --data-dir "$work/seen" --script "$work/seed.script" > /dev/null

probe() { # NAME FOLDER [ENV...]
  name=$1
  dir=$2
  shift 2
  env SDL_AUDIODRIVER=dummy "$@" xvfb-run -a "$exe" --data-dir "$dir" > /dev/null 2>&1 &
  runner=$!
  pid=""
  for _ in $(seq 50); do
    pid=$(pgrep -n -P "$runner" -x vortalis || true)

    [ -n "$pid" ] && break
    sleep 0.2
  done
  if [ -z "$pid" ]; then
    echo "$name: the window did not start"
    kill "$runner" 2> /dev/null || true
    return
  fi
  busy=$(share "$pid" 0 2)
  # The title's own animations have ended by then; its gift timer ticks on.
  idle=$(share "$pid" 25 $(( 25 + secs )))
  kill "$pid" 2> /dev/null || true
  wait "$runner" 2> /dev/null || true
  printf '%-44s idle %5s%% of a core (target < 3%%)   moving at start-up %5s%%\n' "$name" "$idle" "$busy"
}

cp -r "$work/seen" "$work/seen2"
probe "window on the language screen" "$work/fresh"
probe "window on the title" "$work/seen"
probe "window on the title, SDL software renderer" "$work/seen2" SDL_RENDER_DRIVER=software
