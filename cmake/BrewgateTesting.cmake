# Test helpers shared by every folder under tests/.
if(WIN32)
  include(BrewgateWindowsTesting)
elseif(CMAKE_CROSSCOMPILING)
  include(BrewgateCrossTesting)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# brewgate_gtest(<target> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>] [CHECK_JNI])
# One GoogleTest program; every TEST runs in a process of its own (which the
# tests that start a Java VM rely on: a process can create one VM only once).
# Tests that start a VM carry the label "jvm" (ctest -LE jvm leaves them out);
# their programs link tests/Brewgate/lsan_jvm_suppressions.cpp so that the
# sanitizer build does not count the VM's own allocations as leaks.
# CHECK_JNI registers every test a second time, named "<test>.checkjni", with
# the VM's JNI checking on (JAVA_TOOL_OPTIONS=-Xcheck:jni, read when the VM is
# created); such a run fails when the VM reports a JNI fault in the output.
function(brewgate_gtest target)
  cmake_parse_arguments(arg "CHECK_JNI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE GTest::gtest_main ${arg_LIBS})
  set(properties TIMEOUT 120)
  if(arg_LABELS)
    list(APPEND properties LABELS "${arg_LABELS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  if(arg_CHECK_JNI)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_SUFFIX .checkjni
      PROPERTIES ${properties}
        ENVIRONMENT "JAVA_TOOL_OPTIONS=-Xcheck:jni"
        FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR in native method|exceeds capacity")
  endif()
endfunction()

# brewgate_soak(<console> <source>)
# The seeded random sessions of a console (tests/support/SessionGenerator.h)
# as the program <console>_soak, one CTest test per range of seeds; the
# console's path reaches the source as the macro named like the console in
# upper case (BOXBENCH). Linux builds only, like the session generator.
function(brewgate_soak console source)
  if(WIN32)
    return()
  endif()
  set(target ${console}_soak)
  brewgate_gtest(${target} SOURCES ${source} LIBS test_support)
  string(TOUPPER ${console} program_macro)
  # A sanitized session costs ten times as much: fewer seeds there.
  target_compile_definitions(${target} PRIVATE
    ${program_macro}="$<TARGET_FILE:${console}>"
    SOAK_SEED_RANGES=$<IF:$<BOOL:${BREWGATE_SANITIZE}>,2,5>)
  add_dependencies(${target} ${console})
endfunction()
