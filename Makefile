# The commands of the README, and the sanitizer run.
#   make run            installs what is missing, builds the release, starts the game
#   make test           installs what is missing, builds, runs every test
#   make test-asan      the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   make script         builds the release and plays SCRIPT headless in a fresh storage folder
#   make script-window  the same in the window, in real time
#   make fuzz           builds the libFuzzer targets with clang and runs each FUZZ_SECONDS
# make test and make test-asan build with warnings as errors, so that a warning
# is mended when it is written; make run does not, so that a newer compiler's
# new warnings do not keep a player from building the game.

JOBS ?= $(shell nproc)
RUN_ARGS ?=
SCRIPT ?= tests/scripts/level01_road.script
# Emptied before each scripted run, so that it never meets the player's own saves.
SCRIPT_DATA ?= build/script-data
FUZZ_SECONDS ?= 60

.PHONY: deps release run script script-window test test-asan bench fuzz clean

deps:
	@tools/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: release
	./build/release/vortalis $(RUN_ARGS)

script: release
	rm -rf $(SCRIPT_DATA) && mkdir -p $(SCRIPT_DATA)
	./build/release/vortalis --headless --data-dir $(SCRIPT_DATA) --script $(SCRIPT) $(RUN_ARGS)

script-window: release
	rm -rf $(SCRIPT_DATA) && mkdir -p $(SCRIPT_DATA)
	./build/release/vortalis --data-dir $(SCRIPT_DATA) --script $(SCRIPT) $(RUN_ARGS)

test: deps
	cmake --preset debug -DVORTALIS_WERROR=ON
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps
	cmake --preset asan -DVORTALIS_WERROR=ON
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target platform_bench game_bench screen_ticks vortalis
	./build/release/bench/platform_bench
	./build/release/bench/game_bench
	./build/release/bench/screen_ticks
	bench/idle_window.sh ./build/release/vortalis
	cmake --build --preset release -j $(JOBS) --target level_soak
	./build/release/bench/level_soak

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target vortalis_fuzzers
	tests/fuzz/run.sh build/fuzz/tests/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
