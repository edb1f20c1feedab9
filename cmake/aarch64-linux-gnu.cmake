# Cross build for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu), the programs run under qemu-user (qemu-aarch64):
#
#   cmake --preset arm64   (CMakePresets.json), that is
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_BUILD_TYPE=Release --toolchain cmake/aarch64-linux-gnu.cmake
#         -DBREWGATE_BENCH=OFF
#
# The C library and libstdc++ come from the cross compiler's own tree
# /usr/aarch64-linux-gnu. What the Java side needs beyond it (the arm64 JDK
# and zlib) is unpacked from Debian's arm64 packages into the build tree at
# configure time (cmake/BrewgateTargetPackages.cmake); nothing of it is
# installed into the system.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(cross_triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${cross_triple})

# The Debian architecture whose packages fill BREWGATE_TARGET_ROOT.
set(BREWGATE_DEBIAN_ARCH arm64)
set(BREWGATE_TARGET_ROOT ${CMAKE_BINARY_DIR}/debian-${BREWGATE_DEBIAN_ARCH})
set(BREWGATE_CROSS_SYSROOT /usr/${cross_triple})

# Headers and libraries come from the cross tree and the unpacked packages
# only, never from the host; programs (javac, jar, nm) are the host's.
set(CMAKE_FIND_ROOT_PATH ${BREWGATE_CROSS_SYSROOT} ${BREWGATE_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest, GoogleTest's test discovery and the test programs that start other
# programs run them through this: there is no binfmt_misc here to start an
# arm64 program by itself. -L makes the cross tree the root for the dynamic
# loader and the C library; -E gives the program (and nothing of qemu's own)
# the library path of the unpacked zlib, which the JDK's libzip needs. The
# JDK's own libraries need no path: the programs carry libjvm's directory
# as their RPATH, and libjvm finds its siblings beside itself.
find_program(BREWGATE_QEMU qemu-aarch64)
if(BREWGATE_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${BREWGATE_QEMU} -L ${BREWGATE_CROSS_SYSROOT}
      -E LD_LIBRARY_PATH=${BREWGATE_TARGET_ROOT}/lib/${cross_triple}:${BREWGATE_TARGET_ROOT}/usr/lib/${cross_triple})
endif()
