/*
 * Runs one session over nonblocking descriptors: pump polls the program's output and, while input
 * is left, its input, writing through InputFeed and reading through readSome into an OutputRecord
 * until the output side closes or the deadline passes. At the deadline the child gets SIGKILL.
 * When input and output are one descriptor, as with a terminal's master, one poll entry asks for
 * both. The caller reaps the child with waitForExit after pump returns.
 */
#include "SessionPump.h"

#include "SessionProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace detail {

namespace {

using Clock = std::chrono::steady_clock;

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// The input side: what is left to write, and where.
class InputFeed {
public:
    InputFeed(const PumpEnds& ends, const std::string& text)
        : fd(ends.input), closeWhenWritten(ends.closeInputWhenWritten), input(text) {
        if (fd >= 0)
            setNonBlocking(fd);
        if (input.empty())
            finish();
    }
    ~InputFeed() { finish(); }
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;

    // False once finish has set fd to -1, so empty input or a failed write stops the polling for
    // POLLOUT.
    bool writing() const { return fd >= 0 && written < input.size(); }
    int descriptor() const { return fd; }

    // A nonblocking write may take only part of the rest: if 1 MiB meets a pipe with 64 KiB free,
    // 65536 bytes go now and the rest waits for the next POLLOUT.
    void writeSome() {
        const ssize_t n = write(fd, input.data() + written, input.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        // EPIPE or EIO: the program is gone, and nobody reads on.
        if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size())
            finish();
    }

private:
    void finish() {
        if (fd >= 0 && closeWhenWritten)
            close(fd);
        fd = -1;
    }

    int fd;
    bool closeWhenWritten;
    // A reference, so the string given to pump must outlive the feed.
    const std::string& input;
    std::size_t written = 0;
};

// False once the program's side is closed (end of file, or EIO from a
// terminal whose program has gone).
bool readSome(int fd, OutputRecord& output) {
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0)
        output.add(buffer, static_cast<std::size_t>(n));
    // A read of 0 (end of file) or any error but EAGAIN or EINTR returns false and ends the loop.
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR));
}

}  // namespace

std::string pump(const PumpEnds& ends, const std::string& input, pid_t child, int timeoutSeconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
    setNonBlocking(ends.output);
    InputFeed feed(ends, input);
    OutputRecord output;
    bool killed = false;
    for (;;) {
        using std::chrono::milliseconds;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        const bool writing = feed.writing();
        // When both ends are one descriptor, POLLOUT joins POLLIN on the first entry and only that
        // entry is polled.
        const bool shared = writing && feed.descriptor() == ends.output;
        pollfd fds[2] = {{ends.output, static_cast<short>(POLLIN | (shared ? POLLOUT : 0)), 0},
                         {feed.descriptor(), POLLOUT, 0}};
        const int count = writing && !shared ? 2 : 1;
        // Waiting at most 100 ms brings the deadline check round often: with 2500 ms left it waits
        // 100, with 40 ms left it waits 40.
        const int waitMs = static_cast<int>(std::min<long long>(left.count(), 100));
        const int ready = poll(fds, count, waitMs);
        if (ready <= 0)
            continue;  // nothing yet, or EINTR
        // With a shared descriptor the write events come on the first entry; with no input entry
        // there are none.
        const short inputEvents = shared ? fds[0].revents : (count == 2 ? fds[1].revents : 0);
        if (writing && (inputEvents & (POLLOUT | POLLERR | POLLHUP)))
            feed.writeSome();
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !readSome(ends.output, output))
            break;
    }
    // killed lets the record add its timeout note after what it kept.
    return output.text(killed);
}

int waitForExit(pid_t child) {
    int status = 0;
    // Retried on EINTR; blocks until the child has ended.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal, such as pump's SIGKILL, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace detail
}  // namespace testing_support
