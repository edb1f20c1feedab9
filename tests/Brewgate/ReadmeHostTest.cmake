# cmake -DBUILD_DIR=<build> -DREADME=<README.md> -DWORK_DIR=<scratch> -DGENERATOR=<gen>
#       [-DTOOLCHAIN=<toolchain file> -DEMULATOR=<command>] -P ReadmeHostTest.cmake
# The README's complete host, built and run as a reader would: its files are
# the fenced blocks that follow the lines "<!-- readme-host: <file> -->";
# they go into a folder of their own and are built against an installed tree.
cmake_minimum_required(VERSION 3.25)  # if(IN_LIST)
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(source "${WORK_DIR}/host")

include("${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake")

# Lines of the README, with the list separator and the brackets kept as
# text (an unmatched '[' would stop CMake splitting the list there).
file(READ "${README}" text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "[" "<lbracket>" text "${text}")
string(REPLACE "]" "<rbracket>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(file "")
set(inside FALSE)
set(files "")
foreach(line IN LISTS lines)
  if(inside)
    if(line MATCHES "^```")
      set(inside FALSE)
      set(file "")
    else()
      string(REPLACE "<semicolon>" ";" line "${line}")
      string(REPLACE "<lbracket>" "[" line "${line}")
      string(REPLACE "<rbracket>" "]" line "${line}")
      file(APPEND "${source}/${file}" "${line}\n")
    endif()
  elseif(line MATCHES "^<!-- readme-host: ([^ ]+) -->$")
    set(file "${CMAKE_MATCH_1}")
    list(APPEND files "${file}")
    file(WRITE "${source}/${file}" "")
  elseif(NOT file STREQUAL "" AND line MATCHES "^```")
    set(inside TRUE)
  endif()
endforeach()
if(NOT "CMakeLists.txt" IN_LIST files OR NOT "host.cpp" IN_LIST files OR NOT "objects.cpp" IN_LIST files)
  message(FATAL_ERROR "the README's host is incomplete: found ${files}")
endif()

run_step("installing" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
cross_host_options("${prefix}" cross_options)
run_step("configuring the README's host" "${CMAKE_COMMAND}" -S "${source}" -B "${WORK_DIR}/build"
  -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" ${cross_options})
run_step("building the README's host" "${CMAKE_COMMAND}" --build "${WORK_DIR}/build")
file(MAKE_DIRECTORY "${WORK_DIR}/run")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${WORK_DIR}/build/host"
  WORKING_DIRECTORY "${WORK_DIR}/run" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
foreach(expected "max 7, min 3" "pi 3.14" "size 1" "twice 20, plus one: 41" "status 0")
  string(FIND "${output}" "\n${expected}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the README's host (exit ${result}) did not print \"${expected}\":\n${output}")
  endif()
endforeach()
file(READ "${WORK_DIR}/run/host.log" log)
if(NOT result EQUAL 0 OR NOT log MATCHES "\n\\[printLn\t:<Hallo aus Java>\\]\n")
  message(FATAL_ERROR "the README's host ended with ${result}; its log:\n${log}")
endif()

# The second program, objects.cpp.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${WORK_DIR}/build/objects"
  WORKING_DIRECTORY "${WORK_DIR}/run" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
foreach(expected "walked: eins zwei drei" "taken: java.lang.NumberFormatException: For input string: \"x\"")
  string(FIND "${output}" "\n${expected}\n" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the README's objects.cpp (exit ${result}) did not print \"${expected}\":\n${output}")
  endif()
endforeach()
message(STATUS "the README's host builds and runs as written")
file(REMOVE_RECURSE "${WORK_DIR}")
