# cmake -DBUILD_DIR=<dir> -DTARGET=<target> -DEXPECTED=<regex> -P CompileFails.cmake
# Builds one snippet target that must not compile. Registered with WILL_FAIL:
# this script ends with an error (the test passes) only when the build failed
# and the compiler's message matches EXPECTED, so a snippet that fails for an
# unrelated reason (a typo, a missing header) fails the test.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message("${TARGET} compiled, but must not")
  return()
endif()
string(REPLACE "\n" " " flat "${output}")
if(NOT flat MATCHES "${EXPECTED}")
  message("${TARGET} failed without the expected message /${EXPECTED}/:\n${output}")
  return()
endif()
message(FATAL_ERROR "${TARGET} refused as expected")
