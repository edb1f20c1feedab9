// Scripted sessions on Linux: fork, exec and two pipes, pumped with poll.
#include "SessionProcess.h"
#include "SessionPump.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "ExecProgram.h"

namespace testing_support {
namespace {

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        if (pipe2(fd, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
    }
    ~Pipe() { closeBoth(); }
    void close(int end) {
        if (fd[end] >= 0)
            ::close(fd[end]);
        fd[end] = -1;
    }
    void closeBoth() { close(0); close(1); }
};

}  // namespace

namespace detail {

SessionResult runProcess(const std::string& program, const std::string& input, bool fromFile,
                         int timeoutSeconds) {
    Pipe out;
    Pipe in;
    char fileName[] = "/tmp/session-input-XXXXXX";
    int inputFile = -1;
    if (fromFile) {
        inputFile = mkstemp(fileName);
        if (inputFile < 0 || write(inputFile, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
            throw std::runtime_error("cannot write the session's input file");
        lseek(inputFile, 0, SEEK_SET);
        unlink(fileName);
    }
    // A program that ends before reading all its input closes the pipe:
    // writing on must fail with EPIPE, not end the test with SIGPIPE. The
    // program gets the default disposition back.
    std::signal(SIGPIPE, SIG_IGN);
    pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        dup2(fromFile ? inputFile : in.fd[0], STDIN_FILENO);
        dup2(out.fd[1], STDOUT_FILENO);
        execProgram(program);
    }
    out.close(1);
    in.close(0);
    if (fromFile)
        ::close(inputFile);
    const PumpEnds ends{out.fd[0], fromFile ? -1 : in.fd[1], true};
    in.fd[1] = -1;  // pump closes it
    SessionResult result;
    result.output = pump(ends, fromFile ? std::string() : input, child, timeoutSeconds);
    result.exitCode = waitForExit(child);
    return result;
}

}  // namespace detail
}  // namespace testing_support
