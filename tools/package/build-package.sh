#!/usr/bin/env bash
# Builds the Debian package as Debian builds its own packages, and so that
# two builds of the same source are the same bytes:
#   tools/package/build-package.sh        (the preset "package", in build-package)
# - the compiler and linker flags of dpkg-buildflags with every hardening
#   feature (PIE, full RELRO with BIND_NOW, stack protector,
#   _FORTIFY_SOURCE), and CMake's build type None, as debhelper does (the
#   preset's RUVALIS_BUILD_FLAGS=distribution: cmake/build-flags.cmake);
# - the source and build folders mapped to "." and "build" in the binaries
#   (-ffile-prefix-map), so that no build path is written into them;
# - SOURCE_DATE_EPOCH, the time of the last commit (or, in a source release
#   without git, of the newest Debian changelog entry), for every date and
#   file time in the package.
# Prints the path of the package.
set -euo pipefail
# CPack gives the package's folders the modes of its staging folders, which
# the umask decides: 022, as dpkg-buildpackage sets it.
umask 022
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cd "$source_dir"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l "$source_dir/dist/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# Warnings as errors when RUVALIS_WERROR says so (make package WERROR=ON).
output=$(cmake --preset package 2>&1) || { printf '%s\n' "$output" >&2; exit 1; }
cmake --build --preset package
(cd build-package && cpack -B . >/dev/null)
ls -1 "$source_dir"/build-package/ruvalis_*.deb
