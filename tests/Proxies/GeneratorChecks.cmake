# The generator run by hand (cmake -P), CHECK naming what is checked:
#   SameBytes     two runs over the same classes (the test classes, and
#                 java.util with its many overloads) write the same files
#                 with the same bytes; the second runs under the VM's JNI
#                 check, which must report nothing. With TARGET_GENERATOR
#                 (a cross build: the target's generator under its
#                 emulator, its words joined by "|"), the second run is the
#                 target's and GENERATOR the build machine's: both write
#                 the same headers.
#   UnknownClass  a class that is on no class path: status not 0, and one
#                 line on standard error that names the class.
#   Module        --module java.sql: the classes of both packages it
#                 exports (java.sql, javax.sql), none of another package.
file(REMOVE_RECURSE "${WORK_DIR}")
if(CHECK STREQUAL "SameBytes")
  string(REPLACE "|" ";" target_generator "${TARGET_GENERATOR}")
  foreach(run first second)
    set(check "")
    set(generator "${GENERATOR}")
    if(run STREQUAL "second")
      set(check "JAVA_TOOL_OPTIONS=-Xcheck:jni")
      if(target_generator)
        set(generator ${target_generator})
      endif()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${check}
                            ${generator} --out "${WORK_DIR}/${run}" --classpath "${CLASSPATH}"
                            --package proxytest --package java.util java.lang.Iterable
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the ${run} run failed (${status}): ${errors}")
    endif()
    if("${output}${errors}" MATCHES "WARNING in native method|FATAL ERROR in native method|exceeds capacity")
      message(FATAL_ERROR "the JNI check reported:\n${output}${errors}")
    endif()
  endforeach()
  file(GLOB_RECURSE first RELATIVE "${WORK_DIR}/first" "${WORK_DIR}/first/*")
  file(GLOB_RECURSE second RELATIVE "${WORK_DIR}/second" "${WORK_DIR}/second/*")
  list(LENGTH first count)
  if(count LESS 100 OR NOT first STREQUAL second)
    message(FATAL_ERROR "the runs wrote other files (${count} files):\n${first}\n--\n${second}")
  endif()
  foreach(file IN LISTS first)
    file(READ "${WORK_DIR}/first/${file}" one HEX)
    file(READ "${WORK_DIR}/second/${file}" two HEX)
    if(NOT one STREQUAL two)
      message(FATAL_ERROR "${file} differs between the runs")
    endif()
  endforeach()
  message(STATUS "${count} files, the same bytes")
elseif(CHECK STREQUAL "UnknownClass")
  execute_process(COMMAND "${GENERATOR}" --out "${WORK_DIR}" --classpath "${CLASSPATH}" proxytest.NoSuchClass
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(status EQUAL 0)
    message(FATAL_ERROR "an unknown class gave status 0")
  endif()
  if(NOT errors MATCHES "^brewgate-proxies: unknown class proxytest\\.NoSuchClass [^\n]*\n$")
    message(FATAL_ERROR "not one line naming the class on standard error:\n${errors}")
  endif()
  if(EXISTS "${WORK_DIR}")
    message(FATAL_ERROR "the failed run wrote ${WORK_DIR}")
  endif()
  message(STATUS "status ${status}: ${errors}")
elseif(CHECK STREQUAL "Module")
  execute_process(COMMAND "${GENERATOR}" --out "${WORK_DIR}" --module java.sql
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the run failed (${status}): ${errors}")
  endif()
  foreach(header java/sql/Connection.hpp java/sql/DriverManager.hpp javax/sql/DataSource.hpp javax/sql/RowSet.hpp)
    if(NOT EXISTS "${WORK_DIR}/${header}")
      message(FATAL_ERROR "${header} was not generated: ${errors}")
    endif()
  endforeach()
  file(GLOB folders LIST_DIRECTORIES true RELATIVE "${WORK_DIR}" "${WORK_DIR}/*" "${WORK_DIR}/*/*")
  list(FILTER folders EXCLUDE REGEX "\\.hpp$|^\\.")
  if(NOT folders STREQUAL "java;java/sql;javax;javax/sql")
    message(FATAL_ERROR "folders of other packages: ${folders}")
  endif()
  message(STATUS "${errors}")
else()
  message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
