# cmake -DDEMO=<bridge_demo> [-DEMULATOR=<command>] -P UnwritableLogTest.cmake
# The bridge demo run in a folder where no file can be created (/proc, which
# refuses new files to root too): the calls still work, and the demo's last
# line says that its log could not be written, instead of counting the lines
# of a file that does not exist. It then ends with 1.
execute_process(COMMAND ${EMULATOR} "${DEMO}" WORKING_DIRECTORY /proc
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT output MATCHES "\n==> Math\\.max\\(3, 7\\) = 7\n")
  message(FATAL_ERROR "the demo in /proc did not make its calls (exit ${result}):\n${output}")
endif()
if(NOT output MATCHES "\n==> The log /proc/bridge_demo\\.log could not be written[^\n]*\n")
  message(FATAL_ERROR "the demo in /proc did not say that its log could not be written:\n${output}")
endif()
if(output MATCHES " holds [0-9]+ lines" OR result EQUAL 0)
  message(FATAL_ERROR "the demo in /proc counted a log it did not write, or ended with 0 (${result}):\n${output}")
endif()
message(STATUS "the demo says that its log could not be written")
