# cmake -DBUILD_DIR=<built tree> -DEXAMPLE_DIR=<examples/hello_host> -DWORK_DIR=<scratch>
#       -DGENERATOR=<generator> [-DTOOLCHAIN=<toolchain file> -DEMULATOR=<command>]
#       -P InstallTest.cmake
# Installs the built tree into a scratch prefix, checks the install layout,
# then configures, builds and runs the example hosts against it the way a
# host outside the source tree does: find_package(Brewgate), no
# LD_LIBRARY_PATH for libjvm. A cross build's hosts are built with its
# toolchain file and run through its emulator.
file(REMOVE_RECURSE "${WORK_DIR}")
set(cross_options "")
if(TOOLCHAIN)
  # The prefix is both where the cross-built package is staged and where the
  # hosts find it at run time: find_package searches a staging prefix as it
  # is, not below the toolchain's target roots, and the RPATH into it stays.
  set(cross_options "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
    "-DCMAKE_STAGING_PREFIX=${WORK_DIR}/prefix" "-DCMAKE_INSTALL_PREFIX=${WORK_DIR}/prefix")
endif()
set(prefix "${WORK_DIR}/prefix")
set(run_dir "${WORK_DIR}/run")
file(MAKE_DIRECTORY "${run_dir}")

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

run_step("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

foreach(file
    include/brewgate/JVMHandler.h include/brewgate/Brewlog.h include/brewgate/BrewgateExport.h
    lib/libBrewgate.so lib/libBrewlog.so share/brewgate/brewgate.jar bin/boxbench bin/spacebench
    bin/bridge_demo share/brewgate/bridge_demo.jar include/brewgate/Brewgate.h
    bin/clockbench include/chronkit/SimTime.h
    lib/cmake/Brewgate/BrewgateConfig.cmake lib/cmake/Brewgate/BrewgateConfigVersion.cmake
    lib/cmake/Brewgate/BrewgateTargets.cmake)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

run_step("configuring the example"
  "${CMAKE_COMMAND}" -S "${EXAMPLE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=${prefix}" ${cross_options})
run_step("building the example" "${CMAKE_COMMAND}" --build "${WORK_DIR}/build")

execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${WORK_DIR}/build/hello_host"
  WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "hello_host ended with ${result}:\n${output}")
endif()
file(GLOB logs "${run_dir}/Brewgate*.log")
list(LENGTH logs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "hello_host left ${count} logs:\n${output}")
endif()
file(READ "${logs}" log)
if(NOT log MATCHES "\n\\[printLn\t:<Hallo aus Java>\\]\n -----< End of Logfile at: [0-9]+ >-----\n$")
  message(FATAL_ERROR "hello_host's log lacks Java's line or the end banner:\n${log}")
endif()

execute_process(COMMAND ${EMULATOR} "${WORK_DIR}/build/log_only"
  WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE result)
file(READ "${run_dir}/log_only.log" log)
if(NOT result EQUAL 0 OR NOT log MATCHES "\n\\[printLn\t:<nur das Log>\\]\n")
  message(FATAL_ERROR "log_only ended with ${result}; its log:\n${log}")
endif()
# The installed demo finds its jars beside it; the demo's sources build
# against the installed package like any host.
execute_process(COMMAND ${EMULATOR} "${prefix}/bin/bridge_demo"
  WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "==> The log [^\n]*bridge_demo.log holds 2 lines that Java wrote.")
  message(FATAL_ERROR "the installed bridge_demo ended with ${result}:\n${output}")
endif()
run_step("configuring the demo"
  "${CMAKE_COMMAND}" -S "${EXAMPLE_DIR}/../bridge_demo" -B "${WORK_DIR}/demo" -G "${GENERATOR}"
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=${prefix}" ${cross_options})
run_step("building the demo" "${CMAKE_COMMAND}" --build "${WORK_DIR}/demo")
execute_process(COMMAND ${EMULATOR} "${WORK_DIR}/demo/bridge_demo" WORKING_DIRECTORY "${run_dir}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the bridge_demo built outside ended with ${result}:\n${output}")
endif()

message(STATUS "installed tree used from outside: fine")
file(REMOVE_RECURSE "${WORK_DIR}")
