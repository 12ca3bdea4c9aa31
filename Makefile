# Thin wrapper over CMake.
#   make example   Release build (library, host program, docs/library.md's minimal C host),
#                  then an example analysis through the host program
#   make example3d the same for the three-dimensional example
#   make test      build with -Werror, AddressSanitizer and UBSan, then every test
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/test
EXAMPLE ?= examples/example2d.inp

.PHONY: all example example3d test release clean check-o2

all: release

release:
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DZORVA_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

example: release
	$(RELEASE_DIR)/zorva $(EXAMPLE)

example3d: release
	$(RELEASE_DIR)/zorva examples/example3d.inp

test:
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DZORVA_SANITIZE=ON -DZORVA_WERROR=ON -DZORVA_BOUNDS_CHECK=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build

# Library, host and tests built at -O2 with -Werror: the optimiser's own
# warnings (maybe-uninitialized and the like) fail the build. CI runs it.
O2_DIR := build/o2
check-o2:
	cmake -S . -B $(O2_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DZORVA_WERROR=ON
	cmake --build $(O2_DIR) -j $(JOBS)

# Release build with the benchmarks, then run them; the last, bench/busy_machine.py,
# times the default threads against one thread on a busy machine.
BENCH_DIR := build/bench
.PHONY: bench
bench:
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZORVA_TESTS=OFF -DZORVA_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target zorva_bench zorva_scale zorva_host
	$(BENCH_DIR)/zorva_bench
	$(BENCH_DIR)/zorva_scale
	python3 bench/busy_machine.py $(BENCH_DIR)

# Coverage-guided fuzzing of whole runs, analyses included (not part of make test):
# builds tests/fuzz/ with clang, libFuzzer, ASan and UBSan in build/fuzz, then
# fuzzes for FUZZ_SECONDS (default 10 minutes) with FUZZ_JOBS worker processes
# (fork mode: a crash is kept and fuzzing goes on). The corpus grows in
# build/fuzz/corpus; crash-, timeout- and oom- files land in build/fuzz/findings/.
# The seeds include small analysed 2D and 3D models that reach every analysis
# warning (tests/fuzz/seeds/analysis_*, tests/runs/hostile/); each runs in
# well under a second in this build, so 10 s per input is a hang.
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 1
.PHONY: fuzz fuzz-check
fuzz-check:
	@missing=""; \
	command -v clang >/dev/null || missing="$$missing clang"; \
	command -v clang++ >/dev/null || missing="$$missing clang"; \
	ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || missing="$$missing libclang-rt-14-dev"; \
	ls /usr/lib/llvm-*/lib/libomp.so >/dev/null 2>&1 || missing="$$missing libomp-14-dev"; \
	if [ -n "$$missing" ]; then \
	  echo "make fuzz needs these Debian packages:$$missing"; \
	  echo "  apt-get install -y$$missing"; exit 1; fi
fuzz: fuzz-check
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVA_TESTS=OFF \
	  -DZORVA_SANITIZE=ON -DZORVA_BOUNDS_CHECK=ON -DZORVA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target zorva_fuzz
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/findings $(FUZZ_DIR)/seeds
	cp examples/*.inp tests/fuzz/seeds/*.inp $(wildcard tests/runs/malformed/*.inp tests/runs/hostile/*.inp) $(FUZZ_DIR)/seeds/
	cd $(FUZZ_DIR) && ./zorva_fuzz $(CURDIR)/$(FUZZ_DIR)/corpus $(CURDIR)/$(FUZZ_DIR)/seeds \
	  -dict=$(CURDIR)/tests/fuzz/input.dict -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	  -max_len=65536 -print_final_stats=1 -artifact_prefix=$(CURDIR)/$(FUZZ_DIR)/findings/ \
	  -fork=$(FUZZ_JOBS) -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
	@echo "findings (crash-, timeout-, oom-, leak- files) in $(FUZZ_DIR)/findings:"; ls $(FUZZ_DIR)/findings

# The parallel tests under ThreadSanitizer (not part of make test): clang and
# its OpenMP runtime (libomp), with the runtime's ARCHER tool loaded so that
# the sanitizer sees the runtime's barriers and joins. Any report fails the
# target. Needs the Debian packages clang and libomp-14-dev. The host's
# failed-allocation test is left out: its preload stands in front of the
# allocator, which ThreadSanitizer replaces with its own. ZORVA_IDLE_PROCS=64
# (a test build's stand-in for the machine's idle processors) has the loops
# take their workers whatever else runs on the machine.
TSAN_DIR := build/tsan
TSAN_TESTS ?= ThreadInvariance.*:TeamLoop.*:PileLoopThreads.*:WholeRun3D.*:WholeRun2D.*:GroupTangent.*:*Thread*:*thread*:Units.CapturedBlocks*-HostInterrupt.AFailedAllocation*
ARCHER := $(firstword $(wildcard /usr/lib/llvm-*/lib/libarcher.so))
.PHONY: tsan
tsan:
	@test -n "$(ARCHER)" || { echo "make tsan needs libomp-14-dev (libarcher.so)"; exit 1; }
	CC=clang CXX=clang++ cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVA_TSAN=ON -DZORVA_BOUNDS_CHECK=ON
	cmake --build $(TSAN_DIR) -j $(JOBS) --target zorva_tests
	ZORVA_IDLE_PROCS=64 OMP_TOOL_LIBRARIES=$(ARCHER) ARCHER_OPTIONS=verbose=1 TSAN_OPTIONS="ignore_noninstrumented_modules=1 halt_on_error=1 exitcode=66 second_deadlock_stack=1" \
	  $(TSAN_DIR)/zorva_tests --gtest_filter='$(TSAN_TESTS)'
