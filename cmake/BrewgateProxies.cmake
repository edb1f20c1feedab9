# brewgate_add_proxies(<target>
#                      [CLASSES <class>...] [PACKAGES <package>...] [JARS <jar>...]
#                      [MODULES <module>...] [CLASSPATH <entry>...]
#                      [OUTPUT_DIR <folder>] [ALL_HEADER <name>] [DEPENDS <file or target>...])
#
# Generates typed C++ classes of Java classes with brewgate-proxies at build
# time and puts their folder on <target>'s include path (PUBLIC, build tree
# only): the target includes <java/util/ArrayList.hpp>, or <ALL_HEADER>
# (default brewgate_proxies.hpp) for all of them, and links Brewgate::Brewgate.
# The generator runs again only when one of its inputs changed: the jars of
# JARS and CLASSPATH, the generator itself and DEPENDS (a class folder on
# CLASSPATH is not watched: name what makes it in DEPENDS); the target's
# sources are compiled again when a header changed (call this after the
# target's sources are added: those added later are not). OUTPUT_DIR
# defaults to <current binary dir>/<target>_proxies. docs/PROXIES.md holds
# the rules of what is generated.
#
# The generator runs on the build machine. A native build runs the package's
# own, Brewgate::brewgate-proxies. A cross build's package holds a program of
# the target, so it runs the build machine's instead: BREWGATE_PROXIES_GENERATOR
# names it (the brewgate-proxies of a native build or install of Brewgate,
# which reads the classes with the build machine's JDK; Java classes are the
# same on every machine). BREWGATE_PROXIES_GENERATOR, when set, is used in a
# native build too.
set(BREWGATE_PROXIES_GENERATOR "" CACHE FILEPATH
  "brewgate-proxies of the build machine, which brewgate_add_proxies runs (a cross build needs one)")

# Sets <command> to the generator to run and <depends> to what the step
# depends on for it, or stops the configure with what to do.
function(brewgate_proxies_generator command depends)
  get_property(build_machine_target GLOBAL PROPERTY BREWGATE_BUILD_MACHINE_GENERATOR_TARGET)
  get_property(build_machine_program GLOBAL PROPERTY BREWGATE_BUILD_MACHINE_GENERATOR)
  if(BREWGATE_PROXIES_GENERATOR)
    if(NOT EXISTS "${BREWGATE_PROXIES_GENERATOR}")
      message(FATAL_ERROR "brewgate_add_proxies: BREWGATE_PROXIES_GENERATOR=${BREWGATE_PROXIES_GENERATOR} "
                          "does not exist")
    endif()
    set(${command} "${BREWGATE_PROXIES_GENERATOR}" PARENT_SCOPE)
    set(${depends} "${BREWGATE_PROXIES_GENERATOR}" PARENT_SCOPE)
  elseif(build_machine_target)
    # This project's own cross build: the generator built for the build
    # machine beside it (Handler/CMakeLists.txt).
    set(${command} "${build_machine_program}" PARENT_SCOPE)
    set(${depends} "${build_machine_program}" ${build_machine_target} PARENT_SCOPE)
  elseif(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "brewgate_add_proxies: this cross build's brewgate-proxies runs on the target, not here: "
                        "pass -DBREWGATE_PROXIES_GENERATOR=<the build machine's brewgate-proxies> "
                        "(from a native build or install of Brewgate ${Brewgate_VERSION})")
  elseif(NOT TARGET Brewgate::brewgate-proxies)
    message(FATAL_ERROR "brewgate_add_proxies: the generator Brewgate::brewgate-proxies is unknown "
                        "(find_package(Brewgate) first)")
  else()
    set(${command} "$<TARGET_FILE:Brewgate::brewgate-proxies>" PARENT_SCOPE)
    set(${depends} "$<TARGET_FILE:Brewgate::brewgate-proxies>" PARENT_SCOPE)
  endif()
endfunction()

function(brewgate_add_proxies target)
  cmake_parse_arguments(arg "" "OUTPUT_DIR;ALL_HEADER"
    "CLASSES;PACKAGES;JARS;MODULES;CLASSPATH;DEPENDS" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "brewgate_add_proxies: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  brewgate_proxies_generator(generator generator_depends)
  if(NOT arg_OUTPUT_DIR)
    set(arg_OUTPUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/${target}_proxies")
  endif()
  if(NOT arg_ALL_HEADER)
    set(arg_ALL_HEADER brewgate_proxies.hpp)
  endif()

  set(stamp "${arg_OUTPUT_DIR}/.brewgate_proxies.stamp")
  set(digest "${arg_OUTPUT_DIR}/.brewgate_proxies.digest")
  set(command ${generator} --out "${arg_OUTPUT_DIR}" --all-header "${arg_ALL_HEADER}"
              --digest "${digest}")
  set(depends ${generator_depends} ${arg_DEPENDS})
  if(TARGET brewgate_jar)
    # The build tree's generator starts its VM with the build tree's brewgate.jar.
    list(APPEND depends brewgate_jar)
  endif()
  if(arg_CLASSPATH)
    list(JOIN arg_CLASSPATH ":" classpath)
    list(APPEND command --classpath "${classpath}")
    foreach(entry IN LISTS arg_CLASSPATH)
      if(NOT IS_DIRECTORY "${entry}")
        list(APPEND depends "${entry}")
      endif()
    endforeach()
  endif()
  foreach(jar IN LISTS arg_JARS)
    list(APPEND command --jar "${jar}")
    list(APPEND depends "${jar}")
  endforeach()
  foreach(package IN LISTS arg_PACKAGES)
    list(APPEND command --package "${package}")
  endforeach()
  foreach(module IN LISTS arg_MODULES)
    list(APPEND command --module "${module}")
  endforeach()
  list(APPEND command ${arg_CLASSES})

  # The stamp marks the step done; the digest changes only when a header
  # did. The build tool cannot know the headers before the step has run, so
  # the target's sources depend on the digest: they are compiled again after
  # a run that changed a header, and only then (a byproduct's time that a
  # run leaves alone cleans what depends on it).
  add_custom_command(OUTPUT "${stamp}"
    BYPRODUCTS "${arg_OUTPUT_DIR}/${arg_ALL_HEADER}" "${digest}"
    COMMAND ${command}
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${depends}
    COMMENT "brewgate-proxies: C++ classes of Java classes for ${target}"
    VERBATIM)
  add_custom_target(${target}_proxies DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_proxies)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(c|cc|cpp|cxx|C|c\\+\\+)$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS "${digest}")
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${arg_OUTPUT_DIR}>")
endfunction()
