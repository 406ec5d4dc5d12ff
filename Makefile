# The two commands of the README, and the sanitizer run.
#   make run        installs what is missing, builds the release, starts the game
#   make test       installs what is missing, builds, runs every test
#   make test-asan  the same under AddressSanitizer and UndefinedBehaviorSanitizer

JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: deps run test test-asan bench clean

deps:
	@tools/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build/release/vortalis $(RUN_ARGS)

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target platform_bench
	./build/release/bench/platform_bench

clean:
	rm -rf build
