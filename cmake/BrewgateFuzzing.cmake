# libFuzzer targets, built with clang (Debian's clang and libclang-rt-14-dev)
# under AddressSanitizer and UndefinedBehaviorSanitizer, beside the GCC build.
# Each becomes a CTest test "Fuzz.<name>" that fuzzes for a fixed time from a
# seed corpus kept in the repository; a crash, sanitizer report or leak
# fails it. New inputs go to a corpus folder in the build tree, so the seeds
# stay as committed.
find_program(BREWGATE_FUZZ_CXX NAMES clang++ clang++-14)

# brewgate_fuzz_target(<name> SOURCES <files...> [INCLUDES <dirs...>]
#                      [LINK <linker arguments...>]
#                      SEEDS <dir> [SECONDS <n>] [ARGS <libFuzzer options...>])
function(brewgate_fuzz_target name)
  if(NOT BREWGATE_FUZZ_CXX)
    message(WARNING "clang++ not found: fuzz target ${name} left out")
    return()
  endif()
  cmake_parse_arguments(arg "" "SEEDS;SECONDS" "SOURCES;INCLUDES;LINK;ARGS" ${ARGN})
  if(NOT arg_SECONDS)
    set(arg_SECONDS 30)
  endif()
  set(program ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(sources "")
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND sources "${source}")
  endforeach()
  set(includes "")
  foreach(dir IN LISTS arg_INCLUDES)
    list(APPEND includes "-I${dir}")
  endforeach()
  add_custom_command(OUTPUT ${program}
    COMMAND ${BREWGATE_FUZZ_CXX} -std=c++17 -g -O1 -Wall -Wextra
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
            "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=" ${includes} ${sources}
            ${arg_LINK} -MD -MF ${program}.d -o ${program}
    DEPFILE ${program}.d
    DEPENDS ${sources}
    COMMENT "Building fuzz target ${name} with clang"
    VERBATIM)
  add_custom_target(${name}_fuzzer ALL DEPENDS ${program})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  get_filename_component(seeds "${arg_SEEDS}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  add_test(NAME Fuzz.${name}
    COMMAND ${program} -max_total_time=${arg_SECONDS} -timeout=10 -rss_limit_mb=2048
            -print_final_stats=1 ${arg_ARGS} ${corpus} ${seeds})
  set_tests_properties(Fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

# brewgate_sources_of(<target> <variable>)
# The sources of one of our libraries as absolute paths, for a fuzz target
# that is built from them with clang: a source added to the library is then
# fuzzed too, without a second list to keep in step.
function(brewgate_sources_of target variable)
  get_target_property(sources ${target} SOURCES)
  get_target_property(directory ${target} SOURCE_DIR)
  list(TRANSFORM sources PREPEND "${directory}/")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
