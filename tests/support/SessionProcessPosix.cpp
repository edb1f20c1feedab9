// Scripted sessions on Linux: fork, exec and two pipes, pumped with poll.
#include "SessionProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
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

// Writes input to inFd and reads outFd until the child closes it, both
// without blocking on each other, so large transcripts cannot deadlock.
std::string pump(int inFd, const std::string& input, int outFd, pid_t child, int timeoutSeconds) {
    std::string output;
    std::size_t written = 0;
    if (inFd >= 0)
        fcntl(inFd, F_SETFL, O_NONBLOCK);
    if (inFd >= 0 && input.empty()) {
        ::close(inFd);
        inFd = -1;
    }
    int waitedMs = 0;
    for (;;) {
        pollfd fds[2];
        int count = 0;
        fds[count++] = pollfd{outFd, POLLIN, 0};
        if (inFd >= 0)
            fds[count++] = pollfd{inFd, POLLOUT, 0};
        int ready = poll(fds, count, 100);
        if (ready == 0) {
            waitedMs += 100;
            if (waitedMs > timeoutSeconds * 1000) {
                kill(child, SIGKILL);
                output += "\n[session killed after timeout]\n";
                break;
            }
            continue;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        if (inFd >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            if (n < 0 || written == input.size()) {
                ::close(inFd);
                inFd = -1;
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            ssize_t n = read(outFd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (inFd >= 0)
        ::close(inFd);
    return output;
}

int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
    int inFd = fromFile ? -1 : in.fd[1];
    in.fd[1] = -1;  // pump closes it
    SessionResult result;
    result.output = pump(inFd, fromFile ? std::string() : input, out.fd[0], child, timeoutSeconds);
    result.exitCode = waitFor(child);
    return result;
}

}  // namespace detail
}  // namespace testing_support
