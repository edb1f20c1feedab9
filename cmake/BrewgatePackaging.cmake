# The install tree as one Debian package: `cpack -G DEB` in the build folder
# writes brewgate_<version>_<arch>.deb with every file under /usr.
#
# The libraries carry the RUNPATH of the libjvm.so they were built against, so
# the package depends on the Debian package that owns that file (for the
# pinned JDK 17: openjdk-17-jre-headless); dpkg-shlibdeps adds the C and C++
# runtimes. Building a host against the package needs jni.h as well, which the
# matching JDK package brings (a suggestion, since running needs only the JRE).

set(CPACK_PACKAGE_NAME brewgate)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brewgate maintainers")
set(CPACK_PACKAGE_CONTACT "Brewgate maintainers <maintainers@users.noreply.c-seed-1615be0f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Java VM in a C++ host process: the Brewgate bridge, the Brewlog message log and the bench consoles")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)

if(TARGET Brewgate)
  # "openjdk-17-jre-headless:amd64: /usr/lib/jvm/.../libjvm.so" -> the package name.
  execute_process(COMMAND dpkg-query --search "${JAVA_JVM_LIBRARY}"
    RESULT_VARIABLE result OUTPUT_VARIABLE owner ERROR_QUIET)
  if(result EQUAL 0 AND owner MATCHES "^([^:, ]+)")
    set(BREWGATE_JRE_PACKAGE "${CMAKE_MATCH_1}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${BREWGATE_JRE_PACKAGE}")
    string(REPLACE "-jre-" "-jdk-" CPACK_DEBIAN_PACKAGE_SUGGESTS "${BREWGATE_JRE_PACKAGE}")
  else()
    message(STATUS "Debian package: ${JAVA_JVM_LIBRARY} belongs to no Debian package; "
                   "the package will name no Java runtime, and needs this JDK at the same path")
  endif()
  # libjvm.so comes with no shlibs information; the dependency above covers it.
  get_filename_component(jvm_library_dir "${JAVA_JVM_LIBRARY}" DIRECTORY)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${jvm_library_dir}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
