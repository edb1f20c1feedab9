# Testing in the Windows cross build (cmake/mingw-w64-x86_64.cmake): the test
# programs run under Wine, and GoogleTest is compiled here for Windows from
# the sources Debian's googletest package ships, since libgtest-dev holds
# Linux libraries only. Provides the targets GTest::gtest and GTest::gtest_main
# that find_package(GTest) gives the Linux builds.

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "The Windows test programs run under Wine, and /usr/lib/wine/wine64 is missing: "
                      "install wine64 (scripts/setup.sh does) or configure with -DBUILD_TESTING=OFF")
endif()

set(BREWGATE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
if(NOT EXISTS ${BREWGATE_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${BREWGATE_GOOGLETEST_SOURCE}: install googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${BREWGATE_GOOGLETEST_SOURCE}/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main)
  target_compile_options(${library} PRIVATE -w)  # not our code to warn about
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()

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
