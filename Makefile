# Front for CMake: `make run` builds the program alone (with its shipped data)
# and starts it, `make test` builds and runs every test, `make test-long` runs
# the long variants of the fault, signal and terminal-size tests, `make bench`
# runs the benchmarks, `make sanitize` builds with the address and
# undefined-behaviour sanitizers in build-asan and runs every test there (the
# end-to-end tests run the sanitized program), `make fuzz` builds the
# libFuzzer targets with clang in build-fuzz and runs each for FUZZ_SECONDS,
# `make format` lays the sources out by the checked-in .clang-format.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 4)

FUZZ_SECONDS ?= 30

.PHONY: all build run test test-long bench sanitize fuzz format clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target drav
	$(BUILD)/drav $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-long: build
	cd $(BUILD) && DRAV_LONG_TESTS=1 ctest --output-on-failure -j $(JOBS) -L long

bench: build
	$(BUILD)/bench/drav_bench

SANITIZE_FLAGS := -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined -fno-omit-frame-pointer

sanitize:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

fuzz:
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDRAV_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	bash tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

format:
	find app bench charts data forecast frame maintenance platform tests -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs clang-format -i

clean:
	rm -rf $(BUILD)
