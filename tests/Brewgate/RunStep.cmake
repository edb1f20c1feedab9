# run_step(<what> <command...>): runs the command; on failure ends the script
# with what failed and the command's whole output. Shared by the scripts that
# build hosts against an installed tree.
function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

# cross_host_options(<prefix> <variable>): the configure options of a CMake
# host built against the tree in <prefix>. None in a native build; in a
# cross build (TOOLCHAIN given) its toolchain file, with <prefix> as both
# staging and install prefix, so that find_package searches the tree as it
# is, not below the toolchain's target roots, and the RPATH into it stays.
# EMULATOR, empty in a native build, starts the hosts. PROXIES_GENERATOR is
# the build machine's brewgate-proxies, which a cross host's
# brewgate_add_proxies() runs in place of the tree's own.
function(cross_host_options prefix out)
  set(options "")
  if(TOOLCHAIN)
    set(options "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" "-DCMAKE_STAGING_PREFIX=${prefix}"
      "-DCMAKE_INSTALL_PREFIX=${prefix}" "-DBREWGATE_PROXIES_GENERATOR=${PROXIES_GENERATOR}")
  endif()
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

# build_cmake_host(<what> <source> <build> <prefix>): configures (Release,
# with GENERATOR) and builds the CMake host in <source> against the tree in
# <prefix>, with the cross options above; ends the script if a step fails.
function(build_cmake_host what source build prefix)
  cross_host_options("${prefix}" options)
  run_step("configuring ${what}" "${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=${prefix}" ${options})
  run_step("building ${what}" "${CMAKE_COMMAND}" --build "${build}")
endfunction()
