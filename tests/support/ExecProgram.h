#ifndef TESTS_SUPPORT_EXECPROGRAM_H
#define TESTS_SUPPORT_EXECPROGRAM_H

#include <string>

namespace testing_support {

// In a forked child: replaces the process with program, without arguments.
// A cross build's programs are started through the build's emulator (its
// command is compiled in): with no binfmt_misc registration the kernel
// refuses to start a foreign program by itself. Returns only by ending the
// child with 127 when the exec failed.
[[noreturn]] void execProgram(const std::string& program);

}  // namespace testing_support

#endif
