# make test  - install what is missing, configure, build, run every test
# make run   - build, start the fake service on loopback and the client pointed at it
# make bench - build and run the benchmarks
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run bench clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

run: build
	scripts/run-local $(BUILD_DIR)

bench: build
	$(BUILD_DIR)/bin/wendro_benchmarks

clean:
	rm -rf $(BUILD_DIR)
