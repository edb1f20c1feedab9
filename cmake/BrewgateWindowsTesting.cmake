# Testing in the Windows cross build (cmake/mingw-w64-x86_64.cmake): the test
# programs run under Wine, in a prefix of the build tree's own; GoogleTest is
# compiled for Windows as in every cross build (BrewgateCrossTesting.cmake).

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "The Windows test programs run under Wine, and /usr/lib/wine/wine64 is missing: "
                      "install wine64 (scripts/setup.sh test does) or configure with -DBUILD_TESTING=OFF")
endif()

include(BrewgateCrossTesting)

# Test discovery runs every test program under Wine while building. The
# prefix is made once here, so that no discovery waits on it (making it takes
# some 20 seconds).
if(NOT EXISTS ${CMAKE_BINARY_DIR}/wine-prefix/system.reg)
  message(STATUS "Making the Wine prefix ${CMAKE_BINARY_DIR}/wine-prefix")
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot.exe --init
                  RESULT_VARIABLE wineboot_status
                  OUTPUT_QUIET ERROR_QUIET)
  if(NOT wineboot_status EQUAL 0 OR NOT EXISTS ${CMAKE_BINARY_DIR}/wine-prefix/system.reg)
    message(FATAL_ERROR "Wine could not make its prefix ${CMAKE_BINARY_DIR}/wine-prefix (status ${wineboot_status})")
  endif()
endif()
