# make test  - install what is missing, configure, build, run every test
# make run   - build, start the fake service on loopback and the client pointed at it
# make bench - build and run the benchmarks
# make fuzz  - build the fuzz preset (clang 16, sanitizers) and fuzz every target for
#              FUZZ_SECONDS each (FUZZ_JOBS at a time, FUZZ_TARGETS to pick); not part of make test
# make soak  - the signed-in client used for SOAK_MINUTES (default 60) under its own Xvfb, sampled
#              every minute (CSV, plots and table in $(BUILD_DIR)/soak); not part of make test
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
FUZZ_TARGETS ?= .
START_RUNS ?= 10
SOAK_MINUTES ?= 60
# Extra configure arguments, e.g. CMAKE_ARGS=-DWENDRO_WERROR=ON (as CI builds)
CMAKE_ARGS ?=

.PHONY: all deps configure build test run bench fuzz soak clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

run: build
	MEMBERS=$(MEMBERS) scripts/run-local $(BUILD_DIR)

bench: build
	$(BUILD_DIR)/bin/wendro_benchmarks
	$(BUILD_DIR)/bin/channel_list_benchmarks
	$(BUILD_DIR)/bin/area_chat_driver_benchmarks
	$(BUILD_DIR)/bin/media_benchmarks
	$(BUILD_DIR)/bin/share_rtc_benchmarks
	$(BUILD_DIR)/bin/start_benchmark --runs $(START_RUNS) --json $(BUILD_DIR)/start_benchmark.json

fuzz:
	scripts/install-deps --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_TARGETS='$(FUZZ_TARGETS)' scripts/fuzz build-fuzz

soak: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target soak_run
	SOAK_MINUTES=$(SOAK_MINUTES) $(BUILD_DIR)/bin/soak_run --out $(BUILD_DIR)/soak

clean:
	rm -rf $(BUILD_DIR)
