# Finds the JDK 17 that the Java side is built against and started with, and
# sets BREWGATE_JAVA_HOME, BREWGATE_JVM_LIBRARY_DIR and the results of
# find_package(Java) (with UseJava) and find_package(JNI COMPONENTS JVM).
#
# CMake 3.25's FindJNI does not find a Debian JDK without JAVA_HOME, and a
# machine may have several JDKs (javac on PATH may be another version), so the
# JDK is chosen here: -DBREWGATE_JAVA_HOME=<dir> when given, else the first JDK
# 17 among $JAVA_HOME, the home of the javac on PATH (its real path), and the
# JDKs under /usr/lib/jvm.

set(BREWGATE_JAVA_MAJOR 17)

# The major version a JDK home declares in its "release" file, or "" if none.
function(brewgate_jdk_major home out)
  set(major "")
  if(EXISTS "${home}/release" AND EXISTS "${home}/include/jni.h")
    file(STRINGS "${home}/release" line REGEX "^JAVA_VERSION=")
    if(line MATCHES "^JAVA_VERSION=\"([0-9]+)")
      set(major "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${out} "${major}" PARENT_SCOPE)
endfunction()

if(NOT BREWGATE_JAVA_HOME)
  set(candidates "")
  if(DEFINED ENV{JAVA_HOME})
    list(APPEND candidates "$ENV{JAVA_HOME}")
  endif()
  find_program(BREWGATE_JAVAC_ON_PATH javac)
  if(BREWGATE_JAVAC_ON_PATH)
    file(REAL_PATH "${BREWGATE_JAVAC_ON_PATH}" javac_real)
    get_filename_component(javac_bin "${javac_real}" DIRECTORY)
    get_filename_component(javac_home "${javac_bin}" DIRECTORY)
    list(APPEND candidates "${javac_home}")
  endif()
  file(GLOB system_jdks LIST_DIRECTORIES true "/usr/lib/jvm/*")
  list(SORT system_jdks)
  list(APPEND candidates ${system_jdks})
  foreach(candidate IN LISTS candidates)
    file(REAL_PATH "${candidate}" candidate)
    brewgate_jdk_major("${candidate}" major)
    if(major STREQUAL BREWGATE_JAVA_MAJOR)
      set(BREWGATE_JAVA_HOME "${candidate}" CACHE PATH "Home of the JDK ${BREWGATE_JAVA_MAJOR} the Java side uses")
      break()
    endif()
  endforeach()
  if(NOT BREWGATE_JAVA_HOME)
    message(FATAL_ERROR "No JDK ${BREWGATE_JAVA_MAJOR} found (looked at: ${candidates}); "
                        "install openjdk-${BREWGATE_JAVA_MAJOR}-jdk-headless or pass -DBREWGATE_JAVA_HOME=<dir>")
  endif()
endif()

brewgate_jdk_major("${BREWGATE_JAVA_HOME}" major)
if(NOT major STREQUAL BREWGATE_JAVA_MAJOR)
  message(FATAL_ERROR "BREWGATE_JAVA_HOME=${BREWGATE_JAVA_HOME} is no JDK ${BREWGATE_JAVA_MAJOR}")
endif()

# Both find modules honour the JAVA_HOME variable before anything on PATH.
set(JAVA_HOME "${BREWGATE_JAVA_HOME}")
find_package(Java ${BREWGATE_JAVA_MAJOR} REQUIRED COMPONENTS Development)
if(NOT Java_VERSION_MAJOR EQUAL BREWGATE_JAVA_MAJOR)
  message(FATAL_ERROR "javac ${Java_JAVAC_EXECUTABLE} is Java ${Java_VERSION}, not ${BREWGATE_JAVA_MAJOR}; "
                      "clear the cache or pass -DJava_JAVAC_EXECUTABLE")
endif()
include(UseJava)
# A cross build compiles its Java classes with the host's JDK (class files
# are the same everywhere) but takes jni.h and libjvm.so from the target's
# JDK, unpacked from Debian's packages into the build tree.
if(BREWGATE_DEBIAN_ARCH)
  include(BrewgateTargetPackages)
  brewgate_target_packages(openjdk-${BREWGATE_JAVA_MAJOR}-jre-headless openjdk-${BREWGATE_JAVA_MAJOR}-jdk-headless zlib1g)
  set(JAVA_HOME "${BREWGATE_TARGET_ROOT}/usr/lib/jvm/java-${BREWGATE_JAVA_MAJOR}-openjdk-${BREWGATE_DEBIAN_ARCH}")
  brewgate_jdk_major("${JAVA_HOME}" major)
  if(NOT major STREQUAL BREWGATE_JAVA_MAJOR)
    message(FATAL_ERROR "No JDK ${BREWGATE_JAVA_MAJOR} in ${JAVA_HOME}: remove ${BREWGATE_TARGET_ROOT} and configure again")
  endif()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
get_filename_component(BREWGATE_JVM_LIBRARY_DIR "${JAVA_JVM_LIBRARY}" DIRECTORY)
message(STATUS "Java side: JDK ${BREWGATE_JAVA_HOME}, libjvm in ${BREWGATE_JVM_LIBRARY_DIR}")
