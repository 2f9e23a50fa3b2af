# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DwxWidgets_CONFIG_EXECUTABLE=PREFIX/bin/wx-config -DCMAKE_FIND_ROOT_PATH=PREFIX \
#         -DRUVALIS_HOST_TOOLS=NATIVE-BUILD/host-tools.cmake ...
# tools/windows/build-wxwidgets.sh makes the wxWidgets prefix; the build-time
# tools come from a native build of this project (make windows does both).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# Libraries and headers for Windows only; programs from the build machine.
# Also the wxWidgets prefix, given as -DCMAKE_FIND_ROOT_PATH=PREFIX.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program self-contained: the C++ runtime, libgcc and winpthread linked
# in, so that nothing but Windows' own DLLs is needed.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
