# cmake -DBUILD_DIR=<dir> -DTARGET=<target> -DSOURCE=<snippet.cpp> -P CompileFails.cmake
# Builds the target of one snippet that must not compile, and ends without
# an error only when the build failed with the message the snippet's
# "// Expect: <regex>" line names. A snippet that compiles, or that fails
# for another reason (a typo, a missing header), ends with an error.
file(STRINGS "${SOURCE}" expect_lines REGEX "^// Expect: ")
list(LENGTH expect_lines expect_count)
if(NOT expect_count EQUAL 1)
  message(FATAL_ERROR "${SOURCE} needs one line \"// Expect: <regex>\" naming the compiler's message, "
                      "not ${expect_count}")
endif()
string(REGEX REPLACE "^// Expect: " "" expected "${expect_lines}")

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but must not")
endif()
# The compiler breaks its message over lines where it likes.
string(REPLACE "\n" " " flat "${output}")
if(NOT flat MATCHES "${expected}")
  message(FATAL_ERROR "${SOURCE} failed without the expected message /${expected}/:\n${output}")
endif()
message(STATUS "${TARGET} refused as expected")
