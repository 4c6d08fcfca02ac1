# Thin wrapper over CMake: `make run` analyses the bundled example, `make test` runs every test.
BUILD      ?= build
BUILD_SAN  ?= build-san
JOBS       ?= $(shell nproc)
EXAMPLE    ?= examples/example.inp

.PHONY: all configure build run test test-fast bench clean

all: build

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the library and the host: the test program is the bulk of a full build.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target varek_host
	$(BUILD)/varek -o out $(EXAMPLE)

# The whole suite, once plain and once under AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DVAREK_SANITIZE=ON >/dev/null
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVAREK_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target varek_bench
	build-bench/varek_bench

clean:
	rm -rf $(BUILD) $(BUILD_SAN) build-bench out
