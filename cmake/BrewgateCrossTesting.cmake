# Testing in a cross build (cmake/mingw-w64-x86_64.cmake,
# cmake/aarch64-linux-gnu.cmake): the test programs run under the toolchain's
# emulator, and GoogleTest is compiled here for the target from the sources
# Debian's googletest package ships, since libgtest-dev holds libraries of
# the host only. Provides the targets GTest::gtest and GTest::gtest_main that
# find_package(GTest) gives the native builds.

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "The test programs of this cross build run under an emulator, and the toolchain file "
                      "found none: install what scripts/setup.sh test installs or configure with -DBUILD_TESTING=OFF")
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
