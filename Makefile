# The project's commands; CMake does the building.
#   make run        build, lay out the sample installation and start ZOLTE in it
#   make run-maitre the same, and start the teacher's window zolte-maitre in it
#   make test       build and run every test
#   make test-asan  the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make bench      the benchmarks, each figure beside its target
#   make fuzz       every fuzz target for FUZZ_SECONDS seconds each
# Each command first installs the Debian packages that are missing.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# The CPU that `make bench` pins its measures to (taskset); empty: not pinned.
BENCH_CPU  ?= $(shell command -v taskset > /dev/null && echo $$(($$(nproc) - 1)))
PIN        = $(if $(BENCH_CPU),taskset -c $(BENCH_CPU))
PREFIX     ?= /usr/local

PACKAGES = build-essential cmake pkg-config binutils \
           googletest libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev \
           qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-translations-l10n libgl-dev fonts-dejavu-core \
           qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin \
           speech-dispatcher speech-dispatcher-espeak-ng \
           clang libclang-rt-14-dev locales \
           file appstream desktop-file-utils valgrind poppler-utils

SUDO = $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps build run run-maitre test test-asan bench fuzz install package clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The sample installation reads its own settings (its config folder holds no selmanto.ini, so
# that the score files are its own), whatever the user's configuration holds.
DEMO_SETTINGS = XDG_CONFIG_HOME="$$PWD/config" XDG_CONFIG_DIRS="$$PWD/config"

run: build
	cmake --build $(BUILD) --target demo -j $(JOBS)
	cd $(BUILD)/demo && $(DEMO_SETTINGS) ./zolte demo

run-maitre: build
	cmake --build $(BUILD) --target demo -j $(JOBS)
	cd $(BUILD)/demo && $(DEMO_SETTINGS) ./zolte-maitre

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFORMIX_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DFORMIX_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target formix_bench records_bench draw_bench \
	    teacher_bench formix_instructions formix_cli zolte first_paint_probe minimal_window \
	    startup_bench
	$(PIN) $(BENCH_BUILD)/bench/formix_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(BENCH_BUILD)/bench/records_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(BENCH_BUILD)/bench/draw_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(BENCH_BUILD)/bench/teacher/teacher_bench
	bench/instruction-counts.sh $(BENCH_BUILD)/bench/formix_instructions
	bench/formix-pipe.sh $(BENCH_BUILD)/formix
	$(BENCH_BUILD)/bench/startup_bench 15 $(CURDIR)/$(BENCH_BUILD)/bench/libfirst_paint_probe.so \
	    $(CURDIR)/$(BENCH_BUILD)/bench/minimal_window $(CURDIR)/$(BENCH_BUILD)/zolte \
	    $(CURDIR)/player/resources/exocalc.dat

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMIX_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	$(FUZZ_BUILD)/fuzz/run-all $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
