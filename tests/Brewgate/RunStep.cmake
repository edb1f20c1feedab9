# run_step(<what> <command...>): runs the command; on failure ends the script
# with what failed and the command's whole output. Shared by the scripts that
# build hosts against an installed tree.
function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()
