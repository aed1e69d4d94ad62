# The two commands a new player or developer needs: `make run` and `make test`.
BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc)

.PHONY: run test setup build build-test bench package format format-check complexity-check clean

setup:
	@scripts/install-deps.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tarnwick-farkle

run: build
	./$(BUILD)/tarnwick-farkle

# The test build compiles the benchmarks too, so that one that stops building fails CI; `make bench`
# builds them optimised, to run.
build-test: setup
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFARKLE_SANITIZE=ON -DBUILD_TESTING=ON \
	  -DFARKLE_WERROR=ON -DFARKLE_BENCH=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)

# Tests run with HOME, XDG_CONFIG_HOME and TMPDIR inside a fresh folder (set per test by CTest).
test: build-test
	rm -rf $(TEST_BUILD)/sandbox
	cd $(TEST_BUILD) && ctest --output-on-failure --timeout 300 -j $(JOBS)

# The benchmarks and tools, in an optimised build: see bench/ for what each measures.
bench: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DFARKLE_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)

# The Debian package of the game, from the optimised build: build/tarnwick-farkle_<version>_<arch>.deb
package: build
	cd $(BUILD) && cpack

# Every C++ file as .clang-format says: format rewrites them, format-check (run by CI) only looks.
format: setup
	scripts/format.sh

format-check: setup
	scripts/format.sh --check

# No function of the game's own code above cognitive complexity 25 (run by CI): clang-tidy reads
# the test build's compile commands.
complexity-check: build-test
	JOBS=$(JOBS) scripts/complexity.sh $(TEST_BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
