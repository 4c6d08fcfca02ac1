# Thin wrapper over CMake: `make run` analyses the bundled example, `make test` runs every test.
# Both first install what this machine lacks for them (scripts/setup-deps): `make run` a
# compiler and CMake, `make test` also GoogleTest and clang with its fuzzer run-time.
BUILD      ?= build
BUILD_SAN  ?= build-san
JOBS       ?= $(shell nproc)
EXAMPLE    ?= examples/example.inp

BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 120
# The fixed fuzzing of `make test`: FUZZ_RUNS inputs from seed FUZZ_SEED.
FUZZ_RUNS  ?= 20000
FUZZ_SEED  ?= 1

# What scripts/setup-deps installs for a target (its prerequisites inherit the value).
DEPS       ?= build

.PHONY: all deps configure build run test test-fast bench fuzz-build fuzz fuzz-ci clean

all: build

deps:
	@sh scripts/setup-deps $(DEPS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the library and the host: the test program is the bulk of a full build.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target varek_host
	$(BUILD)/varek -o out $(EXAMPLE)

# The whole suite, once plain and once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fixed fuzzing of whole analyses (what CI runs). Everything is built first, so
# that a passing run ends with the sanitizer run's test count and the fuzzing's one line
# (the plain run's count stands above the sanitizer run's lines).
test: DEPS = test
test: build fuzz-build
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DVAREK_SANITIZE=ON >/dev/null
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)
	cd $(BUILD_SAN) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure --no-tests=error -j $(JOBS)
	@sh scripts/fuzz-ci $(BUILD_FUZZ) $(FUZZ_RUNS) $(FUZZ_SEED)

test-fast: DEPS = test
test-fast: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: DEPS = bench
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVAREK_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target varek_bench
	build-bench/varek_bench

fuzz-build: DEPS = fuzz
fuzz-build: deps
	CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAREK_FUZZ=ON >/dev/null
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target varek_fuzz

# CI's fuzzing: FUZZ_RUNS inputs from seed FUZZ_SEED, mutated from the examples, the
# fixtures and the past findings in fuzz/corpus/, the same on every run of a commit. The
# log goes to $(BUILD_FUZZ)/fuzz-ci.log; one line tells the inputs run and the findings.
fuzz-ci: fuzz-build
	@sh scripts/fuzz-ci $(BUILD_FUZZ) $(FUZZ_RUNS) $(FUZZ_SEED)

# Open-ended fuzzing for FUZZ_SECONDS from the same seeds, with a growing corpus: a crash,
# a sanitizer report, a table fault, a hang, the internal-fault status or an output with a
# number that is not finite or a field of asterisks stops it with a non-zero status and
# leaves the input in $(BUILD_FUZZ)/findings/.
fuzz: fuzz-build
	mkdir -p $(BUILD_FUZZ)/corpus $(BUILD_FUZZ)/seeds $(BUILD_FUZZ)/findings
	cp examples/*.inp $(BUILD_FUZZ)/seeds/
	find tests/fixtures fuzz/corpus -name '*.inp' -exec cp {} $(BUILD_FUZZ)/seeds/ \;
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(BUILD_FUZZ)/varek_fuzz \
	    -dict=$(CURDIR)/fuzz/varek.dict -timeout=120 -rss_limit_mb=4096 -max_len=16384 \
	    -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=$(CURDIR)/$(BUILD_FUZZ)/findings/ \
	    $(CURDIR)/$(BUILD_FUZZ)/corpus $(CURDIR)/$(BUILD_FUZZ)/seeds

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) build-bench out
