# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64,
# the posix threads variant, whose std::thread and std::mutex need no extra
# code of ours), tests run under Wine:
#
#   cmake --preset win64   (CMakePresets.json), that is
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_BUILD_TYPE=Release --toolchain cmake/mingw-w64-x86_64.cmake
#
# Programs link statically (libgcc, libstdc++, winpthreads), so an .exe runs
# under Wine or on a Windows machine without any MinGW DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Headers and libraries come from the MinGW tree only, never from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest and GoogleTest's test discovery start the .exe files through this.
# The Wine prefix lives in the build tree (cmake/BrewgateWindowsTesting.cmake
# makes it at configure time), so a run never touches ~/.wine. WINEDEBUG=-all keeps Wine's own notes out of the programs'
# output; without DISPLAY Wine opens no window; without mscoree and mshtml,
# making the prefix asks for no Mono or Gecko download; winemenubuilder would
# put menu entries on the host.
set(BREWGATE_WINE /usr/lib/wine/wine64)
if(EXISTS ${BREWGATE_WINE})
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env --unset=DISPLAY
      WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
      WINEDEBUG=-all
      "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe="
      ${BREWGATE_WINE})
endif()
