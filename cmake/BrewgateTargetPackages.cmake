# Debian packages of the cross build's target architecture, unpacked into
# the build tree: what the programs need at run time beyond the cross
# compiler's tree (the JDK, zlib). The toolchain file names the architecture
# (BREWGATE_DEBIAN_ARCH) and the folder (BREWGATE_TARGET_ROOT).
#
# brewgate_target_packages(<package>...)
# Fetches the packages with apt-get download and unpacks them with
# dpkg-deb -x, once per build tree: a later configure finds the stamp and
# leaves the folder as it is. Nothing is installed into the system; the
# architecture must be known to apt (scripts/setup.sh test adds it).
function(brewgate_target_packages)
  set(root ${BREWGATE_TARGET_ROOT})
  set(stamp ${root}/.unpacked)
  set(wanted "${ARGN}")
  if(EXISTS ${stamp})
    file(READ ${stamp} unpacked)
    if(unpacked STREQUAL wanted)
      return()
    endif()
  endif()

  find_program(BREWGATE_APT_GET apt-get)
  find_program(BREWGATE_DPKG_DEB dpkg-deb)
  if(NOT BREWGATE_APT_GET OR NOT BREWGATE_DPKG_DEB)
    message(FATAL_ERROR "The ${BREWGATE_DEBIAN_ARCH} cross build fetches Debian packages: apt-get and dpkg-deb are needed")
  endif()

  set(downloads ${CMAKE_BINARY_DIR}/debian-${BREWGATE_DEBIAN_ARCH}-downloads)
  file(REMOVE_RECURSE ${root} ${downloads})
  file(MAKE_DIRECTORY ${root} ${downloads})
  set(qualified ${wanted})
  list(TRANSFORM qualified APPEND ":${BREWGATE_DEBIAN_ARCH}")
  message(STATUS "Fetching ${qualified}")
  execute_process(COMMAND ${BREWGATE_APT_GET} download ${qualified}
                  WORKING_DIRECTORY ${downloads}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "apt-get download ${qualified} failed (${status}):\n${output}\n"
                        "Is ${BREWGATE_DEBIAN_ARCH} one of apt's architectures? scripts/setup.sh test adds it "
                        "(dpkg --add-architecture ${BREWGATE_DEBIAN_ARCH}, then apt-get update).")
  endif()
  file(GLOB debs ${downloads}/*.deb)
  foreach(deb IN LISTS debs)
    execute_process(COMMAND ${BREWGATE_DPKG_DEB} -x ${deb} ${root} RESULT_VARIABLE status ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-deb -x ${deb} failed (${status}):\n${output}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${downloads})

  # Package files link to absolute paths (the JDK's conf/ and lib/ point
  # into /etc/java-17-openjdk). Resolved on this machine they would reach
  # the host JDK's files, of another release; point them at the unpacked
  # ones instead. Links whose target the packages do not ship stay as they
  # are.
  file(GLOB_RECURSE links LIST_DIRECTORIES false ${root}/*)
  foreach(link IN LISTS links)
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} target)
      if(IS_ABSOLUTE "${target}" AND EXISTS "${root}${target}")
        file(REMOVE ${link})
        file(CREATE_LINK "${root}${target}" ${link} SYMBOLIC)
      endif()
    endif()
  endforeach()

  file(WRITE ${stamp} "${wanted}")
endfunction()
