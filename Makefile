# Thin wrapper over CMake: `make run` analyses the bundled example, `make test` runs every test.
BUILD      ?= build
BUILD_SAN  ?= build-san
JOBS       ?= $(shell nproc)
EXAMPLE    ?= examples/example.inp

BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 120

.PHONY: all configure build run test test-fast bench fuzz clean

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

# Whole analyses of fuzzed input files under ASan and UBSan, for FUZZ_SECONDS; a crash, a
# sanitizer report, a table fault, a hang past 20 s or not-a-number results reported as a
# clean run stop it with a non-zero status and leave the input in $(BUILD_FUZZ)/findings/.
fuzz:
	CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAREK_FUZZ=ON >/dev/null
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target varek_fuzz
	mkdir -p $(BUILD_FUZZ)/corpus $(BUILD_FUZZ)/seeds $(BUILD_FUZZ)/findings
	cp examples/*.inp $(BUILD_FUZZ)/seeds/
	find tests/fixtures -name '*.inp' -exec cp {} $(BUILD_FUZZ)/seeds/ \;
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(BUILD_FUZZ)/varek_fuzz \
	    -dict=$(CURDIR)/fuzz/varek.dict -timeout=20 -rss_limit_mb=4096 -max_len=16384 \
	    -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=$(CURDIR)/$(BUILD_FUZZ)/findings/ \
	    $(CURDIR)/$(BUILD_FUZZ)/corpus $(CURDIR)/$(BUILD_FUZZ)/seeds

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) build-bench out
