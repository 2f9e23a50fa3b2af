# A thin front over CMake. The commands a newcomer needs:
#   make run    install what is missing, build, and start the program
#   make test   install what is missing, build, and run the whole test suite
#   make check  the same with the quick tests alone, the loop while working
# Each build is one of the configurations in CMakePresets.json, so that
# cmake --preset NAME (or an IDE reading the presets) gives the same build.
WERROR ?= OFF
CMAKE_ARGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

# The presets read warnings-as-errors from RUVALIS_WERROR; the builds and
# CTest take the number of jobs from the environment as well.
export RUVALIS_WERROR := $(WERROR)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

# $(call workflow,WORKFLOW,CONFIGURE-PRESET): one of the workflows of
# CMakePresets.json: configure, build and, for the tests, run CTest.
# CMAKE_ARGS, such as -DRUVALIS_INDEX=/path/to/index.tsv, go to a configure
# of its build first, and stay in that build's cache.
workflow = $(if $(CMAKE_ARGS),cmake --preset $(2) $(CMAKE_ARGS) &&) cmake --workflow --preset $(1)
# $(call configure,PRESET): configure alone, for a target of the build that
# needs no build before it; CMake's messages are shown when it fails.
configure = output=$$(cmake --preset $(1) $(CMAKE_ARGS) 2>&1) || { printf '%s\n' "$$output"; exit 1; }
# Programs that need a display run on a private X server of their own.
WITH_DISPLAY = tools/display/with-display.sh

.PHONY: all deps build run test check test-full-index sanitize bench pot windows windows-test fuzz package install artwork screenshot format clean dist package-reproducible

all: build

deps:
	@tools/deps/install-deps.sh build

build: deps
	@$(call workflow,build,default)

run: build
	@if [ -z "$(DISPLAY)$(WAYLAND_DISPLAY)" ]; then \
	    echo "ruvalis: no display (DISPLAY is not set); start it from a desktop session, or try: xvfb-run -a make run"; \
	    exit 1; \
	fi
	@build/app/ruvalis

test:
	@tools/deps/install-deps.sh build test
	@$(call workflow,test,default)

# The quick loop: the unit tests, the in-process window tests and the
# command-line tests (the CTest label quick), well under a minute.
check:
	@tools/deps/install-deps.sh build test
	@$(call workflow,check,default)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@tools/deps/install-deps.sh build test
	@$(call workflow,sanitize,sanitize)

# The Debian package, built as Debian builds its own, hardened and
# reproducible: build-package/ruvalis_VERSION~debN_ARCH.deb, N the Debian
# release it is built on (tools/package/build-package.sh)
package:
	@tools/deps/install-deps.sh build package
	@tools/package/build-package.sh
	@tests/package_test.sh build-package >/dev/null

# The source release of the last commit: build-dist/ruvalis-VERSION.tar.gz
dist: deps
	@$(call configure,default)
	@cmake --build --preset default --target dist

# Two builds of the package, from two clones, must be the same bytes.
package-reproducible:
	@tools/deps/install-deps.sh build package
	@tools/package/check-reproducible.sh

# Installs into PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	@cmake --install build --prefix "$(PREFIX)"

# The whole suite over a made-up index of the full index's size, written at
# build time by tools/index/make-full-size-index, as whoever has the publisher's
# index runs it.
test-full-index:
	@tools/deps/install-deps.sh build test
	@$(call workflow,full-index,full-index)

# Benchmarks, optimised, over the made-up full-size index.
bench:
	@tools/deps/install-deps.sh build test bench
	@$(call workflow,bench,bench)
	@$(WITH_DISPLAY) bench/run.sh build-bench

# The libFuzzer targets, built with clang and the sanitizers, FUZZ_SECONDS each.
fuzz:
	@tools/deps/install-deps.sh build fuzz
	@$(call workflow,fuzz,fuzz)
	@fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# Ruvalis for Windows, cross-built with MinGW-w64 against Debian's own
# wxWidgets source (built once into ~/.cache/ruvalis): the programs and the
# installer in build-windows/cross. See tools/windows/build.sh.
windows:
	@tools/deps/install-deps.sh build test windows
	@tools/windows/build.sh build-windows

# The Windows build's tests, under Wine.
windows-test: windows
	@tests/windows/run.sh build-windows

# Extracts the messages to translate into po/ruvalis.pot.
pot:
	@tools/deps/install-deps.sh build
	@$(call configure,default)
	@cmake --build --preset default --target pot

# Redraws the pictures in app/art.
artwork:
	@tools/deps/install-deps.sh build artwork
	@$(call configure,default)
	@cmake --build --preset default --target artwork

# Pictures of the window on a desktop, at 100% and 200%: SHOTS=screenshots
SHOTS ?= screenshots
screenshot: build
	@tools/deps/install-deps.sh test
	@tools/display/screenshot.sh "$(SHOTS)" build/app/ruvalis

clean:
	rm -rf build build-*

# Formats every C and C++ source of the project with the committed .clang-format.
format:
	@git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format -i
