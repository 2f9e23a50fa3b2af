# A thin front over CMake. The two commands a newcomer needs:
#   make run    install what is missing, build, and start the program
#   make test   install what is missing, build, and run the whole test suite
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
CMAKE_ARGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DRUVALIS_WERROR=$(WERROR) $(CMAKE_ARGS)
# Programs that need a display run on a private X server of their own.
WITH_DISPLAY = tests/support/with-display.sh

.PHONY: all deps build run test test-full-index sanitize bench pot windows windows-test fuzz package install artwork screenshot format clean dist package-reproducible

all: build

deps:
	@tools/install-deps.sh build

build: deps
	@$(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$(DISPLAY)$(WAYLAND_DISPLAY)" ]; then \
	    echo "ruvalis: no display (DISPLAY is not set); start it from a desktop session, or try: xvfb-run -a make run"; \
	    exit 1; \
	fi
	@$(BUILD)/app/ruvalis

test:
	@tools/install-deps.sh build test
	@$(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@$(MAKE) --no-print-directory test BUILD=build-sanitize BUILD_TYPE=Debug \
	    CMAKE_ARGS="-DRUVALIS_SANITIZE=address,undefined $(CMAKE_ARGS)"

# The Debian package, built as Debian builds its own, hardened and
# reproducible: build-package/ruvalis_VERSION_ARCH.deb (tools/build-package.sh)
package:
	@tools/install-deps.sh build package
	@WERROR=$(WERROR) JOBS=$(JOBS) tools/build-package.sh build-package

# The source release of the last commit: build-dist/ruvalis-VERSION.tar.gz
dist:
	@tools/make-dist.sh build-dist

# Two builds of the package, from two clones, must be the same bytes.
package-reproducible:
	@tools/install-deps.sh build package
	@tools/check-reproducible.sh

# Installs into PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# $(call over_full_size_index,BUILD-DIRECTORY,CMAKE-ARGUMENTS): configures a
# build over a made-up index of the full index's size, written first by
# tools/make-full-size-index (and only rewritten when it changes).
define over_full_size_index
	@cmake -S . -B "$(1)" $(2) >/dev/null
	@cmake --build "$(1)" -j $(JOBS) --target make-full-size-index
	@"$(1)/tools/make-full-size-index" > "$(1)/full-size-index.tsv.new"
	@cmp -s "$(1)/full-size-index.tsv.new" "$(1)/full-size-index.tsv" || \
	    mv "$(1)/full-size-index.tsv.new" "$(1)/full-size-index.tsv"
	@cmake -S . -B "$(1)" "-DRUVALIS_INDEX=$(CURDIR)/$(1)/full-size-index.tsv" >/dev/null
endef

# The whole suite over the made-up full-size index, as whoever has the
# publisher's index runs it.
test-full-index:
	@tools/install-deps.sh build test
	$(call over_full_size_index,build-full-index,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DRUVALIS_WERROR=$(WERROR) $(CMAKE_ARGS))
	@cmake --build build-full-index -j $(JOBS)
	@cd build-full-index && ctest --output-on-failure -j $(JOBS)

# Benchmarks, optimised, over the made-up full-size index.
bench:
	@tools/install-deps.sh build test bench
	$(call over_full_size_index,build-bench,-DCMAKE_BUILD_TYPE=Release -DRUVALIS_BENCH=ON -DRUVALIS_TESTS=OFF)
	@cmake --build build-bench -j $(JOBS)
	@$(WITH_DISPLAY) bench/run.sh build-bench

# The libFuzzer targets, built with clang and the sanitizers, FUZZ_SECONDS each.
fuzz:
	@tools/install-deps.sh build fuzz
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DRUVALIS_FUZZ=ON -DRUVALIS_TESTS=OFF -DRUVALIS_SANITIZE=address,undefined >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_compare fuzz_search fuzz_fold fuzz_index_line fuzz_loose
	@fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# Ruvalis for Windows, cross-built with MinGW-w64 against Debian's own
# wxWidgets source (built once into ~/.cache/ruvalis): the programs and the
# installer in build-windows/cross. See tools/windows/build.sh.
windows:
	@tools/install-deps.sh build test windows
	@tools/windows/build.sh build-windows

# The Windows build's tests, under Wine.
windows-test: windows
	@tools/windows/test.sh build-windows

# Extracts the messages to translate into po/ruvalis.pot.
pot:
	@tools/install-deps.sh build
	@po/extract.sh po/ruvalis.pot

# Redraws the pictures in app/art.
artwork:
	@tools/install-deps.sh build artwork
	@$(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) --target artwork

# Pictures of the window on a desktop, at 100% and 200%: SHOTS=screenshots
SHOTS ?= screenshots
screenshot: build
	@tools/install-deps.sh test
	@tools/screenshot.sh $(SHOTS) $(BUILD)/app/ruvalis

clean:
	rm -rf build build-*

# Formats every C and C++ source of the project with the committed .clang-format.
format:
	@git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format -i
