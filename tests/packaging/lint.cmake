# What Debian's checkers may find in the package: nothing, at any level of lintian --pedantic
# (the package overrides what it accepts), but for the one AppStream finding the metainfo keeps,
# and the hardening hints of a sanitizer build. Included by check_install.cmake (the installed
# tree and a package it builds); alone, on a package `make package` built, as the release does
# with each release's own lintian:
#   cmake -D PACKAGE=quadrel_VERSION_ARCH.deb -P lint.cmake
cmake_minimum_required(VERSION 3.25)

function(quadrel_run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(JOIN " " command ${ARGV})
    message(STATUS "${command}\n${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()

function(quadrel_require_tool variable name package)
    find_program(${variable} ${name})
    if(NOT ${variable})
        message(FATAL_ERROR "${name} is missing (Debian package ${package})")
    endif()
endfunction()

# The one finding accepted: AppStream 1.0 wants a homepage, and the game has none of its own
# to name (an invented address would send players somewhere that is not the project's).
set(quadrel_appstream_accepted url-homepage-missing)

# Validates the metainfo under PREFIX (an installed /usr) and, with the desktop entry and icon it
# names, the tree, with the accepted finding lowered to a note where it is made.
function(quadrel_check_appstream prefix)
    quadrel_require_tool(appstreamcli appstreamcli appstream)
    file(GLOB metainfo "${prefix}/share/metainfo/*.metainfo.xml")
    execute_process(COMMAND "${appstreamcli}" validate --no-net --pedantic ${metainfo}
        RESULT_VARIABLE result OUTPUT_VARIABLE findings ERROR_VARIABLE findings)
    message(STATUS "appstreamcli validate --no-net --pedantic\n${findings}")
    string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" failures "${findings}")
    list(FILTER failures EXCLUDE REGEX ": ${quadrel_appstream_accepted}$")
    if(failures)
        message(FATAL_ERROR "appstreamcli finds errors or warnings: ${failures}")
    endif()
    set(override)
    if(findings MATCHES ": ${quadrel_appstream_accepted}")
        set(override --override=${quadrel_appstream_accepted}=info)
    endif()
    quadrel_run("${appstreamcli}" validate --no-net ${override} ${metainfo})
    # The tree check ties the metainfo to its desktop entry and icon.
    quadrel_run("${appstreamcli}" validate-tree --no-net ${override} "${prefix}")
endfunction()

# lintian --pedantic at every level on PACKAGE, after quadrel_check_appstream on its files.
function(quadrel_lint package sanitized)
    quadrel_require_tool(lintian lintian lintian)
    # lintian leaves a cache file of its ELF checks in its temporary folder: it gets one of its
    # own in the build folder, removed after.
    set(scratch "${CMAKE_CURRENT_BINARY_DIR}/lintian-tmp")
    file(MAKE_DIRECTORY "${scratch}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${scratch}
            "${lintian}" --pedantic --display-info --display-experimental ${package}
        RESULT_VARIABLE result OUTPUT_VARIABLE hints ERROR_QUIET)
    file(REMOVE_RECURSE "${scratch}")
    message(STATUS "lintian --pedantic --display-info --display-experimental ${package}\n${hints}")
    # Debian 13's lintian runs appstreamcli validate-tree itself and reports the accepted
    # finding as a failed validation, which the package overrides; no tag of any level is
    # accepted here.
    string(REGEX MATCHALL "(^|\n)[EWIPX]: [^\n]*" tags "${hints}")
    # A sanitizer build leaves Debian's hardening flags to its own instrumentation.
    if(sanitized)
        list(FILTER tags EXCLUDE REGEX "^\n?I: quadrel: hardening-")
    endif()
    # Status 1 only says that tags were found; 2 and above mean lintian itself failed.
    if(NOT result MATCHES "^[01]$" OR tags)
        message(FATAL_ERROR "lintian finds tags in ${package}: ${tags}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT EXISTS "${PACKAGE}")
        message(FATAL_ERROR "no package to lint: -D PACKAGE=quadrel_VERSION_ARCH.deb")
    endif()
    quadrel_require_tool(dpkg_deb dpkg-deb dpkg)
    get_filename_component(package "${PACKAGE}" ABSOLUTE)
    # Unpacked beside the package, in its build folder.
    get_filename_component(unpacked "${package}" DIRECTORY)
    set(unpacked "${unpacked}/lint-tree")
    file(REMOVE_RECURSE "${unpacked}")
    quadrel_run("${dpkg_deb}" -x "${package}" "${unpacked}")
    quadrel_check_appstream("${unpacked}/usr")
    quadrel_lint("${package}" OFF)
endif()
