/*
 * Starts TEST_PROGRAM_EMULATOR with program as its only argument, in place of the current process;
 * if execv returns, prints its error and exits 127.
 */
#include "ExecProgram.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

#include "ProgramEmulator.h"

namespace testing_support {

void execProgram(const std::string& program) {
    std::vector<const char*> words = {TEST_PROGRAM_EMULATOR};
    words.push_back(program.c_str());
    words.push_back(nullptr);
    execv(words.front(), const_cast<char* const*>(words.data()));
    std::perror("exec");
    // _exit, not exit, so the forked child runs no atexit handlers and flushes no stdio buffers
    // copied from the test process.
    _exit(127);
}

}  // namespace testing_support
