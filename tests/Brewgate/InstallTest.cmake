# cmake -DBUILD_DIR=<built tree> -DEXAMPLE_DIR=<examples/raw_jni_host> -DWORK_DIR=<scratch>
#       -DGENERATOR=<generator> -DCXX=<C++ compiler> -DCPACK=<cpack> -DJAVA_MAJOR=<17>
#       -DTREE=install|deb -DHOST_BUILD=find_package|pkg_config
#       [-DTOOLCHAIN=<toolchain file> -DEMULATOR=<command> -DPROXIES_GENERATOR=<build machine's>]
#       -P InstallTest.cmake
# Puts the built tree where a host outside the source tree finds it, checks
# its layout, then builds and runs the example hosts against it, with no
# LD_LIBRARY_PATH for libjvm (a cross build's hosts: with its toolchain,
# through its emulator; RunStep.cmake):
#   TREE=install     cmake --install into a scratch prefix
#   TREE=deb         cpack -G DEB, the package's fields and file list checked,
#                    then dpkg-deb -x into a scratch folder (prefix <scratch>/usr)
#   HOST_BUILD=find_package   CMake hosts: find_package(Brewgate)
#   HOST_BUILD=pkg_config     plain compiler lines with $(pkg-config ...)
file(REMOVE_RECURSE "${WORK_DIR}")
set(run_dir "${WORK_DIR}/run")
file(MAKE_DIRECTORY "${run_dir}")

include("${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake")

# The package's name, version, run-time dependencies, and files under /usr only.
function(check_debian_package deb arch)
  execute_process(COMMAND dpkg-deb --field "${deb}" Package Version Architecture Depends
    RESULT_VARIABLE result OUTPUT_VARIABLE fields ERROR_VARIABLE fields)
  foreach(expected
      "Package: brewgate\n" "Version: ${VERSION}\n" "Architecture: ${arch}\n"
      "Depends: [^\n]*openjdk-${JAVA_MAJOR}-jre-headless" "Depends: [^\n]*libstdc\\+\\+6")
    if(NOT result EQUAL 0 OR NOT fields MATCHES "${expected}")
      message(FATAL_ERROR "${deb}: no field matching \"${expected}\":\n${fields}")
    endif()
  endforeach()
  execute_process(COMMAND dpkg-deb --contents "${deb}" RESULT_VARIABLE result OUTPUT_VARIABLE listing)
  string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
  list(FILTER paths EXCLUDE REGEX "^\\./(usr(/.*)?)?$")
  if(NOT result EQUAL 0 OR paths)
    message(FATAL_ERROR "${deb}: files outside /usr: ${paths}\n${listing}")
  endif()
endfunction()

if(TREE STREQUAL "install")
  set(prefix "${WORK_DIR}/prefix")
  run_step("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
elseif(TREE STREQUAL "deb")
  run_step("cpack" "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/package")
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(GLOB deb "${WORK_DIR}/package/*.deb")
  if(NOT deb MATCHES "/brewgate_${VERSION}_${arch}\\.deb$")
    message(FATAL_ERROR "cpack wrote no single brewgate_${VERSION}_${arch}.deb: ${deb}")
  endif()
  check_debian_package("${deb}" "${arch}")
  run_step("unpacking ${deb}" dpkg-deb -x "${deb}" "${WORK_DIR}/unpacked")
  set(prefix "${WORK_DIR}/unpacked/usr")
else()
  message(FATAL_ERROR "TREE=${TREE}: install or deb")
endif()

foreach(file
    include/brewgate/JVMHandler.h include/brewgate/Brewlog.h include/brewgate/BrewgateExport.h
    lib/libBrewgate.so lib/libBrewlog.so share/brewgate/brewgate.jar bin/boxbench bin/spacebench
    bin/bridge_demo share/brewgate/bridge_demo.jar include/brewgate/Brewgate.h
    bin/clockbench include/chronkit/SimTime.h
    lib/cmake/Brewgate/BrewgateConfig.cmake lib/cmake/Brewgate/BrewgateConfigVersion.cmake
    lib/cmake/Brewgate/BrewgateTargets.cmake lib/pkgconfig/brewgate.pc lib/pkgconfig/brewlog.pc
    bin/brewgate-proxies include/brewgate/Proxies.h lib/cmake/Brewgate/BrewgateProxies.cmake)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not in the tree: ${file}")
  endif()
endforeach()

# Runs <dir>/raw_jni_host and <dir>/log_only in run/ and checks the logs they write.
function(run_example_hosts dir)
  file(GLOB old_logs "${run_dir}/Brewgate*.log" "${run_dir}/log_only.log")
  if(old_logs)
    file(REMOVE ${old_logs})
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${dir}/raw_jni_host"
    WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${dir}/raw_jni_host ended with ${result}:\n${output}")
  endif()
  file(GLOB logs "${run_dir}/Brewgate*.log")
  list(LENGTH logs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${dir}/raw_jni_host left ${count} logs:\n${output}")
  endif()
  file(READ "${logs}" log)
  if(NOT log MATCHES "\n\\[printLn\t:<Hallo aus Java>\\]\n -----< End of Logfile at: [0-9]+ >-----\n$")
    message(FATAL_ERROR "${dir}/raw_jni_host's log lacks Java's line or the end banner:\n${log}")
  endif()

  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${dir}/log_only"
    WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE result)
  file(READ "${run_dir}/log_only.log" log)
  if(NOT result EQUAL 0 OR NOT log MATCHES "\n\\[printLn\t:<nur das Log>\\]\n")
    message(FATAL_ERROR "${dir}/log_only ended with ${result}; its log:\n${log}")
  endif()
endfunction()

# Runs <dir>/proxies_host (examples/proxies_host: classes generated by the
# installed brewgate-proxies) and checks what it writes.
function(run_proxies_host dir)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${dir}/proxies_host"
    WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output MATCHES "proxies_host: \\[7, 8\\] 15\n")
    message(FATAL_ERROR "${dir}/proxies_host ended with ${result}:\n${output}")
  endif()
endfunction()

# What a host may write: <brewgate/...>, and the earlier "Brewgate.h",
# "JVMHandler.h" and "Brewlog.h"; the headers that are no host API only
# through their folder. compile_with(<source> <result variable>) compiles a
# source written here the way this tree's hosts are built.
set(spelling_dir "${WORK_DIR}/spellings")
file(WRITE "${spelling_dir}/both.cpp" [=[
#include <brewgate/Brewgate.h>
#include "Brewgate.h"
#include "Brewlog.h"
#include "JVMHandler.h"
static_assert(Brewgate::YES == JVMHandler::YES, "one Brewgate.h");
int main() { return 0; }
]=])
file(WRITE "${spelling_dir}/internal.cpp" [=[
#include "TypeLetters.h"
int main() { return 0; }
]=])
function(check_spellings)
  compile_with("${spelling_dir}/both.cpp" result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a host cannot include <brewgate/Brewgate.h> and \"Brewgate.h\"")
  endif()
  compile_with("${spelling_dir}/internal.cpp" result)
  if(result EQUAL 0)
    message(FATAL_ERROR "\"TypeLetters.h\" reaches hosts without its folder")
  endif()
endfunction()

# The installed demo finds its jars beside it, wherever the tree lies.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${prefix}/bin/bridge_demo"
  WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "==> The log [^\n]*bridge_demo.log holds 2 lines that Java wrote.")
  message(FATAL_ERROR "the installed bridge_demo ended with ${result}:\n${output}")
endif()

if(HOST_BUILD STREQUAL "find_package")
  cross_host_options("${prefix}" cross_options)
  build_cmake_host("the example" "${EXAMPLE_DIR}" "${WORK_DIR}/build" "${prefix}")
  run_example_hosts("${WORK_DIR}/build")
  # The generator runs at the host's build time: in a cross build, the build
  # machine's (cross_options names it). Not named, the configure stops and
  # says how to name it: the installed generator is the target's.
  if(EMULATOR)
    set(unnamed_options ${cross_options})
    list(FILTER unnamed_options EXCLUDE REGEX "^-DBREWGATE_PROXIES_GENERATOR=")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${EXAMPLE_DIR}/../proxies_host" -B "${WORK_DIR}/proxies_unnamed"
      -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" ${unnamed_options}
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")  # CMake wraps the message
    if(result EQUAL 0 OR NOT output MATCHES "pass -DBREWGATE_PROXIES_GENERATOR=<the build machine's brewgate-proxies>")
      message(FATAL_ERROR "a cross host's configure without the build machine's generator (${result}):\n${output}")
    endif()
  endif()
  build_cmake_host("the proxies example" "${EXAMPLE_DIR}/../proxies_host" "${WORK_DIR}/proxies" "${prefix}")
  run_proxies_host("${WORK_DIR}/proxies")
  function(compile_with source result_variable)
    get_filename_component(name "${source}" NAME_WE)
    file(WRITE "${spelling_dir}/${name}/CMakeLists.txt"
      "cmake_minimum_required(VERSION 3.25)\nproject(${name} LANGUAGES CXX)\nfind_package(Brewgate REQUIRED)\n"
      "add_library(${name} OBJECT ${source})\ntarget_link_libraries(${name} PRIVATE Brewgate::Brewgate)\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${spelling_dir}/${name}" -B "${spelling_dir}/${name}/build"
      -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" ${cross_options} OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${spelling_dir}/${name}/build"
      RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    set(${result_variable} ${result} PARENT_SCOPE)
  endfunction()
  check_spellings()
  # The demo's sources build against the installed package like any host.
  build_cmake_host("the demo" "${EXAMPLE_DIR}/../bridge_demo" "${WORK_DIR}/demo" "${prefix}")
  execute_process(COMMAND ${EMULATOR} "${WORK_DIR}/demo/bridge_demo" WORKING_DIRECTORY "${run_dir}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the bridge_demo built outside ended with ${result}:\n${output}")
  endif()
elseif(HOST_BUILD STREQUAL "pkg_config")
  # Exactly the lines a host's Makefile holds. Only the tree's own .pc files
  # are looked at, and no sysroot: the prefix comes from the .pc file's folder.
  set(host_dir "${WORK_DIR}/hosts")
  file(MAKE_DIRECTORY "${host_dir}")
  set(compile [=[
    "$CXX" -std=c++17 -o "$HOSTS/raw_jni_host" "$EXAMPLE_DIR/raw_jni_host.cpp" \
      -DBREWGATE_JAR="\"$(pkg-config --variable=jar brewgate)\"" $(pkg-config --cflags --libs brewgate) &&
    "$CXX" -std=c++17 -o "$HOSTS/log_only" "$EXAMPLE_DIR/log_only.cpp" $(pkg-config --cflags --libs brewlog)
  ]=])
  run_step("building the example with pkg-config"
    "${CMAKE_COMMAND}" -E env --unset=PKG_CONFIG_PATH --unset=PKG_CONFIG_SYSROOT_DIR
      "PKG_CONFIG_LIBDIR=${prefix}/lib/pkgconfig" "CXX=${CXX}" "HOSTS=${host_dir}" "EXAMPLE_DIR=${EXAMPLE_DIR}"
      sh -ec "${compile}")
  run_example_hosts("${host_dir}")
  # The generator by hand, then the compiler line (docs/PACKAGING.md); a
  # cross build runs the build machine's generator.
  set(proxies_generator "${prefix}/bin/brewgate-proxies")
  if(EMULATOR)
    set(proxies_generator "${PROXIES_GENERATOR}")
  endif()
  set(generate [=[
    "$PROXIES_GENERATOR" --out "$HOSTS/proxies" java.util.ArrayList java.lang.Integer &&
    "$CXX" -std=c++17 -o "$HOSTS/proxies_host" "$EXAMPLE_DIR/../proxies_host/proxies_host.cpp" -I"$HOSTS/proxies" \
      -DBREWGATE_JAR="\"$(pkg-config --variable=jar brewgate)\"" $(pkg-config --cflags --libs brewgate)
  ]=])
  run_step("generating and building the proxies example with pkg-config"
    "${CMAKE_COMMAND}" -E env --unset=PKG_CONFIG_PATH --unset=PKG_CONFIG_SYSROOT_DIR --unset=LD_LIBRARY_PATH
      "PKG_CONFIG_LIBDIR=${prefix}/lib/pkgconfig" "CXX=${CXX}" "HOSTS=${host_dir}" "EXAMPLE_DIR=${EXAMPLE_DIR}"
      "PROXIES_GENERATOR=${proxies_generator}" sh -ec "${generate}")
  run_proxies_host("${host_dir}")
  function(compile_with source result_variable)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=PKG_CONFIG_PATH --unset=PKG_CONFIG_SYSROOT_DIR
      "PKG_CONFIG_LIBDIR=${prefix}/lib/pkgconfig" "CXX=${CXX}" "SOURCE=${source}"
      sh -ec [=["$CXX" -std=c++17 -fsyntax-only "$SOURCE" $(pkg-config --cflags brewgate)]=]
      RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    set(${result_variable} ${result} PARENT_SCOPE)
  endfunction()
  check_spellings()
else()
  message(FATAL_ERROR "HOST_BUILD=${HOST_BUILD}: find_package or pkg_config")
endif()

message(STATUS "${TREE} tree used from outside through ${HOST_BUILD}: fine")
file(REMOVE_RECURSE "${WORK_DIR}")
