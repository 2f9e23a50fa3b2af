#!/usr/bin/env bash
# Cross-builds Ruvalis for 64-bit Windows and its installer:
#   tools/windows/build.sh [BUILD-DIRECTORY]      (build-windows by default)
# 1. wxWidgets for MinGW-w64, from Debian's source, built once into a cache
#    (tools/windows/build-wxwidgets.sh);
# 2. a native build of the build-time tools (BUILD-DIRECTORY/host), which the
#    cross build runs: the index generator and the artwork converters;
# 3. the cross build (BUILD-DIRECTORY/cross): ruvalis.exe, ruvalis-lookup.exe,
#    and the same two over the made-up index for the tests;
# 4. the installer, made by CPack with NSIS:
#    BUILD-DIRECTORY/cross/ruvalis-VERSION-windows-x86_64-setup.exe.
# Extra CMake arguments for the cross build, such as -DRUVALIS_INDEX=...,
# go in RUVALIS_WINDOWS_CMAKE_ARGS.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "${1:-build-windows}" && cd "${1:-build-windows}" && pwd)
jobs=$(nproc)

prefix=$("$source_dir/tools/windows/build-wxwidgets.sh" | tail -n 1)

# The presets windows-host and windows (CMakePresets.json), in BUILD-DIRECTORY.
cmake -S "$source_dir" --preset windows-host -B "$build/host" >/dev/null
cmake --build "$build/host" -j "$jobs" --target host-tools

# shellcheck disable=SC2086
RUVALIS_WX_PREFIX=$prefix cmake -S "$source_dir" --preset windows -B "$build/cross" \
    -DRUVALIS_HOST_TOOLS="$build/host/host-tools.cmake" ${RUVALIS_WINDOWS_CMAKE_ARGS:-} >/dev/null
cmake --build "$build/cross" -j "$jobs"
(cd "$build/cross" && cpack -B . >/dev/null)
ls -1 "$build"/cross/ruvalis-*-setup.exe
