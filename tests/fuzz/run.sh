#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS: runs each fuzzer for SECONDS, seeded from the
# tests' own files; fails at the first fuzzer that finds a fault (its
# reproducer is left in the working corpus folder under BUILD_DIR).
set -euo pipefail
bin="$(cd "$1" && pwd)"
seconds="$2"
src="$(cd "$(dirname "$0")/../.." && pwd)"
seeds="$src/tests/fuzz/seeds"
work="$bin/corpus"
art=("$src"/tests/platform/test_art.json "$src"/tests/packages/*.json "$src"/tests/hostlevel/hostlevel.json
     "$src"/tests/demo/demo_art.json)
mkdir -p "$work"
"$bin/cbor_seeds" "$work/cbor_seeds" "${art[@]}" "$seeds"/settings/* "$seeds"/cloud/*
mkdir -p "$work/art_seeds"
cp "${art[@]}" "$work/art_seeds/"

run() {
  local name="$1"
  shift
  mkdir -p "$work/$name" "$work/$name.crashes"
  echo "fuzz: $name for ${seconds}s"
  (cd "$work/$name.crashes" &&
   "$bin/$name" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 "$work/$name" "$@")
}
run cbor_fuzz "$work/cbor_seeds"
run json_text_fuzz "$seeds/cloud" "$seeds/settings"
run settings_fuzz "$seeds/settings"
run xml_fuzz "$seeds/xml"
run art_fuzz "$work/art_seeds"
echo "fuzz: no fault found"
