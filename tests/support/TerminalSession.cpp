#include "TerminalSession.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "ExecProgram.h"

namespace testing_support {
namespace {

const char endOfFileKey = '\x04';  // Ctrl-D, the VEOF of a fresh terminal

class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    void reset(int newFd) {
        close();
        fd = newFd;
    }
    void close() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    int fd = -1;
};

// A pseudo-terminal in the line mode a fresh terminal has, without echo and
// without output processing. The mode is set on the slave before the program
// exists, so no byte of input or output meets any other mode.
void openQuietTerminal(Descriptor& master, Descriptor& slave) {
    int masterFd = -1, slaveFd = -1;
    if (openpty(&masterFd, &slaveFd, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    master.reset(masterFd);
    slave.reset(slaveFd);
    termios mode;
    if (tcgetattr(slaveFd, &mode) != 0)
        throw std::runtime_error("tcgetattr failed");
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (tcsetattr(slaveFd, TCSANOW, &mode) != 0)
        throw std::runtime_error("tcsetattr failed");
    fcntl(masterFd, F_SETFD, FD_CLOEXEC);
    fcntl(slaveFd, F_SETFD, FD_CLOEXEC);
}

// In the child: a session of its own with the terminal as its controlling
// terminal (as a login shell's child has it), standard input and output on
// it, then the program.
[[noreturn]] void runOnTerminal(const std::string& program, int slave) {
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    execProgram(program);
}

// What is typed: input, then the end-of-file key at the start of a line. A
// last line without its line end takes one key press to be read as it is.
std::string keystrokes(const std::string& input) {
    std::string typed = input;
    if (!typed.empty() && typed.back() != '\n')
        typed += endOfFileKey;
    return typed + endOfFileKey;
}

// Types into the master and reads it until the program's side is closed,
// which Linux reports as EIO once every byte written there was read.
std::string converse(int master, const std::string& typed, pid_t child, int timeoutSeconds) {
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    std::string output;
    std::size_t written = 0;
    int waitedMs = 0;
    for (;;) {
        const bool typing = written < typed.size();
        pollfd fd{master, static_cast<short>(POLLIN | (typing ? POLLOUT : 0)), 0};
        const int ready = poll(&fd, 1, 100);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            waitedMs += 100;
            if (waitedMs > timeoutSeconds * 1000) {
                kill(child, SIGKILL);
                output += "\n[session killed after timeout]\n";
                break;
            }
            continue;
        }
        if (typing && (fd.revents & POLLOUT)) {
            const ssize_t n = write(master, typed.data() + written, typed.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            else if (n < 0 && errno != EAGAIN)
                written = typed.size();  // the program is gone: nobody reads on
        }
        if (fd.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n > 0)
                output.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EAGAIN)
                break;
        }
    }
    return output;
}

int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

SessionResult runTerminalSession(const std::string& program, const std::string& input,
                                 int timeoutSeconds) {
    Descriptor master, slave;
    openQuietTerminal(master, slave);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0)
        runOnTerminal(program, slave.get());
    slave.close();
    SessionResult result;
    result.output = converse(master.get(), keystrokes(input), child, timeoutSeconds);
    result.exitCode = waitFor(child);
    return result;
}

}  // namespace testing_support
