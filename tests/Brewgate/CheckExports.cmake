# cmake -DNM=<nm> -DLIBRARY=<shared library> -DEXPECTED=<list file> [-DPROCESSOR=<target processor>]
#       -P CheckExports.cmake
# Fails unless the library's defined dynamic symbols are exactly those listed
# ('#' lines are comments). Not counted: the sanitizers' own "__odr_asan."
# names, and instances of standard library templates (and their local
# statics, type information and virtual tables), which the standard headers give
# default visibility and an unoptimised build emits out of line.
execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" listing "${listing}")
set(actual "")
foreach(line IN LISTS listing)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ ]+)$")
    set(name "${CMAKE_MATCH_1}")
    if(NOT name MATCHES "^(__odr_asan\\.|_ZNSt|_ZNKSt|_ZZNSt|_ZSt|_ZN9__gnu_cxx|_ZNK9__gnu_cxx|_ZT[ISV]St)")
      list(APPEND actual "${name}")
    endif()
  endif()
endforeach()
file(STRINGS "${EXPECTED}" expected REGEX "^[^#]")
# The lists are written for x86_64. va_list is the ABI's own type, and so is
# its mangled name in the one export that takes it (Brewlog::jvm_vfprint): a
# pointer to __va_list_tag on x86_64, the structure std::__va_list on aarch64.
if(PROCESSOR STREQUAL "aarch64")
  list(TRANSFORM expected REPLACE "P13__va_list_tag$" "St9__va_list")
endif()
list(SORT actual)
list(SORT expected)
set(extra ${actual})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${actual})
if(extra OR missing)
  list(JOIN extra "\n  " extra_text)
  list(JOIN missing "\n  " missing_text)
  message(FATAL_ERROR "${LIBRARY}:\nexported but not listed:\n  ${extra_text}\nlisted but not exported:\n  ${missing_text}")
endif()
list(LENGTH actual count)
message(STATUS "${LIBRARY}: ${count} exported names, as listed")
