// Scripted sessions on Windows: CreateProcess with redirected standard
// handles, one thread feeding the input pipe and one draining the output
// pipe, so that a large transcript cannot block either side.
//
// The consoles write standard output in text mode, as every Windows console
// program does, so each "\n" reaches the pipe as "\r\n". This is the one
// place that knows it: the output is handed on with "\r\n" turned back into
// "\n", and only when every line end came as "\r\n" (a bare "\n" means the
// program wrote in binary mode or bypassed the C runtime); otherwise the raw
// output goes on with a note, so that the comparison fails and shows it.
#include "SessionProcess.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " failed (Windows error " + std::to_string(GetLastError()) + ")");
}

class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE owned) : h(owned) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h; }
    HANDLE* out() { close(); return &h; }
    void close() {
        if (h != nullptr && h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
        h = nullptr;
    }

private:
    HANDLE h = nullptr;
};

// A pipe whose one end (childEnd) the program inherits; ours stays private,
// or the program would hold its own input open and never see its end.
struct Pipe {
    Handle read, write;
    explicit Pipe(bool childReads) {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE r = nullptr, w = nullptr;
        if (!CreatePipe(&r, &w, &inheritable, 0))
            fail("CreatePipe");
        *read.out() = r;
        *write.out() = w;
        SetHandleInformation(childReads ? w : r, HANDLE_FLAG_INHERIT, 0);
    }
};

// CMake names the build tree's programs without a drive when the build runs
// under Wine ("/work/build/boxbench.exe"). Windows takes such a path on the
// current drive, which a test's change of directory may switch, so the drive
// is the one current when the test program started.
const std::string startDrive = [] {
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, directory);
    return std::string(directory, directory[1] == ':' ? 2 : 0);
}();

std::string windowsPath(std::string path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\') && path.rfind("//", 0) != 0 &&
        path.rfind("\\\\", 0) != 0)
        path = startDrive + path;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// An inheritable handle on a fresh file holding input, deleted once closed.
HANDLE inputFileHandle(const std::string& input) {
    char directory[MAX_PATH], name[MAX_PATH];
    if (!GetTempPathA(MAX_PATH, directory) || !GetTempFileNameA(directory, "ses", 0, name))
        fail("GetTempFileName");
    {
        std::ofstream file(name, std::ios::binary);
        file << input;
        if (!file)
            throw std::runtime_error("cannot write the session's input file");
    }
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              &inheritable, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DeleteFileA(name);
        fail("CreateFile");
    }
    return file;
}

void writeAll(HANDLE pipe, const std::string& input) {
    std::size_t written = 0;
    while (written < input.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(input.size() - written, 65536));
        DWORD n = 0;
        if (!WriteFile(pipe, input.data() + written, chunk, &n, nullptr))
            return;  // the program has gone without reading it all
        written += n;
    }
}

// Reads until the program's end is closed. What is kept is capped, but the
// pipe is drained to the end, so that the program never blocks on it.
void readAll(HANDLE pipe, detail::OutputRecord& output) {
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0)
        output.add(buffer, n);
}

std::string linuxLineEnds(const std::string& raw) {
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r'))
            return raw + "\n[a line end without \\r: output shown untranslated]\n";
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }
    return text;
}

// POSIX's view of the exit: the low 8 bits of exit()'s argument, or -1 for
// a program ended by an exception (an NTSTATUS error code such as
// 0xC0000005) or by the timeout.
int exitCodeOf(HANDLE process) {
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || (code & 0xF0000000u) == 0xC0000000u)
        return -1;
    return static_cast<int>(code & 0xFF);
}

}  // namespace

namespace detail {

SessionResult runProcess(const std::string& program, const std::string& input,
                         bool inputFromFile, int timeoutSeconds) {
    Pipe out(false);
    Pipe in(true);
    Handle inputFile(inputFromFile ? inputFileHandle(input) : nullptr);
    Handle error;
    if (!DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_ERROR_HANDLE), GetCurrentProcess(),
                         error.out(), 0, TRUE, DUPLICATE_SAME_ACCESS))
        error.close();  // no standard error to share: the program gets none

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inputFromFile ? inputFile.get() : in.read.get();
    startup.hStdOutput = out.write.get();
    startup.hStdError = error.get();
    const std::string path = windowsPath(program);
    std::string commandLine = "\"" + path + "\"";
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &started))
        fail("CreateProcess of " + path);
    Handle process(started.hProcess);
    CloseHandle(started.hThread);
    // Only the program may hold its ends now.
    out.write.close();
    in.read.close();
    inputFile.close();
    error.close();

    std::thread feeder([&] {
        if (!inputFromFile)
            writeAll(in.write.get(), input);
        in.write.close();
    });
    detail::OutputRecord output;
    std::thread drainer([&] { readAll(out.read.get(), output); });

    // The limit runs from the start, whether the program prints or not.
    const DWORD limitMs = static_cast<DWORD>(timeoutSeconds) * 1000;
    const bool killed = WaitForSingleObject(process.get(), limitMs) == WAIT_TIMEOUT;
    if (killed) {
        TerminateProcess(process.get(), 0xC000013A);  // as if by Ctrl-C
        WaitForSingleObject(process.get(), INFINITE);
    }
    feeder.join();
    drainer.join();

    SessionResult result;
    result.output = output.withNotes(linuxLineEnds(output.kept()), killed);
    result.exitCode = killed ? -1 : exitCodeOf(process.get());
    return result;
}

}  // namespace detail
}  // namespace testing_support
