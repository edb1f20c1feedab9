# cmake -DBUILD_DIR=<build> -DEXAMPLES=<examples/> -DWORK_DIR=<scratch> -DGENERATOR=<gen>
#       [-DTOOLCHAIN=<toolchain file> -DEMULATOR=<command> -DPROXIES_GENERATOR=<build machine's>]
#       -P ExampleHostsTest.cmake
# The complete programs the docs show, built and run as a reader would: each
# folder of examples/ named below is copied as it is, built with its own
# CMakeLists.txt against an installed tree and run without LD_LIBRARY_PATH;
# its output must hold the lines the docs say it prints. (That the docs show
# these files exactly is the test Docs.FileBlocksEqualTheirFiles.)
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

include("${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake")

run_step("installing" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

# build_and_run(<folder> <program> <expected line>...): the lines must be
# whole lines of the program's output, and the program must end with 0.
function(build_and_run folder program)
  set(source "${WORK_DIR}/${folder}")
  file(COPY "${EXAMPLES}/${folder}/" DESTINATION "${source}")
  build_cmake_host("${folder}" "${source}" "${source}/build" "${prefix}")
  file(MAKE_DIRECTORY "${source}/run")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${source}/build/${program}"
    WORKING_DIRECTORY "${source}/run" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  foreach(expected IN LISTS ARGN)
    string(FIND "\n${output}" "\n${expected}\n" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
      message(FATAL_ERROR "${folder}/${program} (exit ${result}) did not print \"${expected}\":\n${output}")
    endif()
  endforeach()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${folder}/${program} ended with ${result}:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

build_and_run(quick_start quick_start)
if(NOT output MATCHES "(^|\n)Math\\.max\\(3, 7\\) = 7 in Java 17[.+][^\n]*, status 0\n")
  message(FATAL_ERROR "quick_start did not print its line:\n${output}")
endif()
build_and_run(echo_host echo_host "max 7, min 3" "pi 3.14" "size 1" "twice 20, plus one: 41" "status 0")
file(READ "${WORK_DIR}/echo_host/run/echo_host.log" log)
if(NOT log MATCHES "\n\\[printLn\t:<Hallo aus Java>\\]\n")
  message(FATAL_ERROR "echo_host's log lacks Java's line:\n${log}")
endif()
foreach(program objects_host objects_letters objects_generated)
  build_and_run(objects_host ${program}
    "walked: eins zwei drei" "taken: java.lang.NumberFormatException: For input string: \"x\"")
endforeach()
message(STATUS "the example hosts build and run as the docs show them")
file(REMOVE_RECURSE "${WORK_DIR}")
