# The compiler and linker flags that harden the programs, from one place:
# the distribution's own dpkg-buildflags where the system has it, so that
# the programs are built as the distribution builds its packages.
#
# RUVALIS_BUILD_FLAGS says how much of it a build takes:
#   hardening     its hardening flags alone (stack protector, stack-clash
#                 and control-flow protection where the release has them,
#                 _FORTIFY_SOURCE in the optimised builds, full RELRO with
#                 BIND_NOW); optimisation and debugging information come
#                 from the build type. The default.
#   distribution  everything it gives a package (-g -O2 and the hardening),
#                 with the build type None, as debhelper builds: the package.
# The sanitizer and fuzzing builds (RUVALIS_SANITIZE) take none: their
# runtimes do the checking, and _FORTIFY_SOURCE would hide what they find.
# Without dpkg-buildflags (another distribution, the Windows cross build)
# the hardening is what dpkg-buildflags gives on Debian 12: the stack
# protector, _FORTIFY_SOURCE=2 and full RELRO with BIND_NOW (on Windows,
# _FORTIFY_SOURCE alone).

set(RUVALIS_BUILD_FLAGS hardening CACHE STRING
    "Flags from dpkg-buildflags: hardening or distribution")
set_property(CACHE RUVALIS_BUILD_FLAGS PROPERTY STRINGS hardening distribution)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(DPKG_BUILDFLAGS)

# dpkg-buildflags' -ffile-prefix-map names the current folder in a flag
# string, which splits at spaces: the build maps its folders itself
# (RUVALIS_MAP_BUILD_PATHS), whatever their names.
function(ruvalis_dpkg_buildflags variable flag)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                ${DPKG_BUILDFLAGS} --get ${flag}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${flags}" PARENT_SCOPE)
endfunction()

# The flags that harden, out of a flag string; the rest (optimisation,
# debugging information, warnings) is the build type's and the project's.
function(ruvalis_hardening_only variable flags)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags INCLUDE REGEX
         "^(-fstack-protector.*|-fstack-clash-protection|-fcf-protection.*|-D_FORTIFY_SOURCE=.*|-Wl,-z,(relro|now))$")
    list(JOIN flags " " flags)
    set(${variable} "${flags}" PARENT_SCOPE)
endfunction()

# _FORTIFY_SOURCE wants optimisation (glibc warns without it): in the
# hardening builds it is left out of the Debug build type.
function(ruvalis_use_flags c cxx linker)
    foreach(language C CXX)
        string(TOLOWER ${language} flags)
        separate_arguments(flags UNIX_COMMAND "${${flags}}")
        foreach(flag IN LISTS flags)
            if(flag MATCHES "_FORTIFY_SOURCE" AND RUVALIS_BUILD_FLAGS STREQUAL "hardening")
                set(flag "$<$<NOT:$<CONFIG:Debug>>:${flag}>")
            endif()
            add_compile_options("$<$<COMPILE_LANGUAGE:${language}>:${flag}>")
        endforeach()
    endforeach()
    separate_arguments(linker UNIX_COMMAND "${linker}")
    add_link_options(${linker})
endfunction()

if(RUVALIS_SANITIZE)
    return()
endif()
if(DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING)
    ruvalis_dpkg_buildflags(preprocessor CPPFLAGS)
    ruvalis_dpkg_buildflags(c CFLAGS)
    ruvalis_dpkg_buildflags(cxx CXXFLAGS)
    ruvalis_dpkg_buildflags(linker LDFLAGS)
    # CMake reads no CPPFLAGS: the preprocessor's flags go with the compilers'.
    set(c "${c} ${preprocessor}")
    set(cxx "${cxx} ${preprocessor}")
    if(RUVALIS_BUILD_FLAGS STREQUAL "hardening")
        foreach(flags c cxx linker)
            ruvalis_hardening_only(${flags} "${${flags}}")
        endforeach()
    endif()
    ruvalis_use_flags("${c}" "${cxx}" "${linker}")
elseif(MINGW)
    # MinGW-w64 links the stack protector's runtime by hand and has no RELRO.
    ruvalis_use_flags("-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2" "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2" "")
else()
    # -U first: some compilers define _FORTIFY_SOURCE themselves.
    set(compiler "-fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2")
    ruvalis_use_flags("${compiler}" "${compiler}" "-Wl,-z,relro -Wl,-z,now")
endif()
