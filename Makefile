# Thin wrapper over CMake.
#   make example   Release build, then an example analysis through the host program
#   make test      build with -Werror, AddressSanitizer and UBSan, then every test
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/test
EXAMPLE ?= examples/example2d.inp

.PHONY: all example test release clean

all: release

release:
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DZORVA_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

example: release
	$(RELEASE_DIR)/zorva $(EXAMPLE)

test:
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DZORVA_SANITIZE=ON -DZORVA_WERROR=ON -DZORVA_BOUNDS_CHECK=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build

# Release build with the benchmarks, then run them.
BENCH_DIR := build/bench
.PHONY: bench
bench:
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZORVA_TESTS=OFF -DZORVA_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target zorva_bench
	$(BENCH_DIR)/zorva_bench
