// The message log without a Java VM. The same source is built against
// libBrewlog.so and against libBrewgate.so (LOG_SUITE names the suite), since
// both carry their own copy of the class.

#include <brewgate/Brewlog.h>

#include "JavaSideSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#ifndef LOG_SUITE
#define LOG_SUITE Brewlog
#endif

namespace {

using java_side::linesOf;
using java_side::readFile;
using java_side::ScratchDir;
using java_side::StdoutCapture;

std::string stampNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[20];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local);
    return text;
}

// The time stamp of a banner line, checked to lie between two readings of
// the clock (twelve digits compare like the times they stand for).
void expectBanner(const std::string& line, const char* kind, const std::string& earliest,
                  const std::string& latest) {
    std::smatch parts;
    std::regex form(std::string("^ -----< ") + kind + " of Logfile at: ([0-9]{12}) >-----$");
    ASSERT_TRUE(std::regex_match(line, parts, form)) << line;
    EXPECT_LE(earliest, parts[1].str());
    EXPECT_LE(parts[1].str(), latest);
}

jint vfprintThrough(const char* format, ...) {
    va_list args;
    va_start(args, format);
    jint result = Brewlog::jvm_vfprint(stderr, format, args);
    va_end(args);
    return result;
}

void closeIfOpen() {
    int status = 0;
    Brewlog::closeTmpFile(status);
}

TEST(LOG_SUITE, GeneratedNameBannersAndLineFormats) {
    ScratchDir dir;
    std::string before = stampNow();
    StdoutCapture capture;
    int status = -1;
    Brewlog::openTmpFile(status);
    std::string console = capture.text();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Brewlog::init);
    ASSERT_NE(Brewlog::javaMsgFile, nullptr);

    std::smatch name;
    ASSERT_TRUE(std::regex_match(console, name, std::regex("^Dateiname:<(Brewgate([0-9]{12})\\.log)>\n$")))
        << console;
    EXPECT_EQ(dir.logFiles(), std::vector<std::string>{name[1].str()});
    std::string openedAt = name[2];

    EXPECT_EQ(Brewlog::printLn("Hallo Welt"), 10);
    EXPECT_EQ(Brewlog::printLn(""), 0);
    EXPECT_EQ(Brewlog::printLn("100% sicher: %s %d"), 18);
    Brewlog::jvm_exit(3);
    EXPECT_EQ(vfprintThrough("[%s] %d\n", "gc", 42), 8);
    EXPECT_EQ(Brewlog::javaMsgFile != nullptr, true) << "jvm_exit must leave the log open";
    Brewlog::closeTmpFile(status);
    std::string after = stampNow();
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(Brewlog::init);
    EXPECT_EQ(Brewlog::javaMsgFile, nullptr);

    std::vector<std::string> lines = linesOf(readFile(dir.path() / name[1].str()));
    ASSERT_EQ(lines.size(), 7u);
    expectBanner(lines[0], "Start", before, after);
    EXPECT_EQ(lines[0], " -----< Start of Logfile at: " + openedAt + " >-----");
    EXPECT_EQ(lines[1], "[printLn\t:<Hallo Welt>]");
    EXPECT_EQ(lines[2], "[printLn\t:<>]");
    EXPECT_EQ(lines[3], "[printLn\t:<100% sicher: %s %d>]");
    EXPECT_EQ(lines[4], "[EXIT WARNUNG\t: Eine Java Methode beendet das Programm mit exit(3).]");
    EXPECT_EQ(lines[5], "[gc] 42");
    expectBanner(lines[6], "End", openedAt, after);
}

// Two hosts started in the same second in one folder: the second must not
// empty the first one's log. Files already carry the names of this second
// and the next ones; the generated open takes a free name of the same form
// and leaves them all as they were.
TEST(LOG_SUITE, GeneratedNameNeverEmptiesAnExistingFile) {
    ScratchDir dir;
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> taken;
    for (int second = 0; second < 3; ++second) {
        const std::time_t at = now + second;
        std::tm local{};
        localtime_r(&at, &local);
        char stamp[20];
        std::strftime(stamp, sizeof stamp, "%y%m%d%H%M%S", &local);
        for (const char* suffix : {"", "-2"}) {
            taken.push_back(std::string("Brewgate") + stamp + suffix + ".log");
            std::ofstream(dir.path() / taken.back()) << "log of another host\n";
        }
    }
    StdoutCapture capture;
    int status = -1;
    Brewlog::openTmpFile(status);
    Brewlog::printLn("mine");
    std::string console = capture.text();
    closeIfOpen();
    EXPECT_EQ(status, 0);
    for (const std::string& name : taken)
        EXPECT_EQ(readFile(dir.path() / name), "log of another host\n") << name;
    std::smatch name;
    ASSERT_TRUE(std::regex_match(console, name, std::regex("^Dateiname:<(Brewgate[0-9]{12}-3\\.log)>\n$")))
        << console;
    std::vector<std::string> lines = linesOf(readFile(dir.path() / name[1].str()));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "[printLn\t:<mine>]");
}

TEST(LOG_SUITE, GivenNameWritesNothingOnTheConsole) {
    ScratchDir dir;
    std::string before = stampNow();
    StdoutCapture capture;
    int status = -1;
    Brewlog::openTmpFile(status, "eigenes.log");
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Brewlog::printLn("x"), 1);
    Brewlog::closeTmpFile(status);
    std::vector<std::string> lines = linesOf(readFile(dir.path() / "eigenes.log"));
    ASSERT_EQ(lines.size(), 3u);
    expectBanner(lines[0], "Start", before, stampNow());
    EXPECT_EQ(lines[1], "[printLn\t:<x>]");
    expectBanner(lines[2], "End", before, stampNow());
}

TEST(LOG_SUITE, StatusCodesOfOpenAndClose) {
    ScratchDir dir;
    int status = -1;
    Brewlog::closeTmpFile(status);
    EXPECT_EQ(status, 2) << "close without a log";
    EXPECT_TRUE(dir.logFiles().empty());

    Brewlog::openTmpFile(status, "Brewgate-first.log");
    EXPECT_EQ(status, 0);
    FILE* first = Brewlog::javaMsgFile;
    {
        StdoutCapture capture;
        Brewlog::openTmpFile(status);
        EXPECT_EQ(capture.text(), "") << "a refused open names no file";
    }
    EXPECT_EQ(status, 1);
    Brewlog::openTmpFile(status, "Brewgate-second.log");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Brewlog::javaMsgFile, first);
    EXPECT_EQ(dir.logFiles(), std::vector<std::string>{"Brewgate-first.log"});

    Brewlog::closeTmpFile(status);
    EXPECT_EQ(status, 0);
    Brewlog::closeTmpFile(status);
    EXPECT_EQ(status, 2);
}

TEST(LOG_SUITE, WritersWithoutOpenLogWriteNothing) {
    ScratchDir dir;
    EXPECT_EQ(Brewlog::printLn("text"), 0);
    EXPECT_EQ(Brewlog::printLn(nullptr), 0);
    // The VM counts a 0 as a failed write, so the length comes back anyway.
    EXPECT_EQ(vfprintThrough("%s-%d", "abc", 12345), 9);
    Brewlog::jvm_exit(7);
    Brewlog::jvm_abort();  // returns: there is no log to close
    EXPECT_EQ(Java_NativeOutputStream_cPrintLn(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(dir.logFiles().empty());
}

// A log that cannot be created counts as opened: writers skip, close answers
// 2, and the next open tries again.
TEST(LOG_SUITE, UncreatableFileLeavesTheLogClosed) {
    ScratchDir dir;
    for (const char* fileName : {"no/such/folder/x.log", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(fileName ? fileName : "null name");
        int status = -1;
        Brewlog::openTmpFile(status, fileName);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(Brewlog::init);
        EXPECT_EQ(Brewlog::javaMsgFile, nullptr);
        EXPECT_EQ(Brewlog::printLn("lost"), 0);
        Brewlog::closeTmpFile(status);
        EXPECT_EQ(status, 2);
    }
    int status = -1;
    Brewlog::openTmpFile(status, "later.log");
    EXPECT_EQ(status, 0);
    EXPECT_NE(Brewlog::javaMsgFile, nullptr);
    closeIfOpen();
    EXPECT_EQ(dir.filesStartingWith("later"), std::vector<std::string>{"later.log"});
}

TEST(LOG_SUITE, NullTextWithOpenLogWritesNothing) {
    ScratchDir dir;
    int status = -1;
    Brewlog::openTmpFile(status, "log.txt");
    EXPECT_EQ(Brewlog::printLn(nullptr), 0);
    EXPECT_EQ(Java_NativeOutputStream_cPrintLn(nullptr, nullptr, nullptr), 0);
    closeIfOpen();
    EXPECT_EQ(linesOf(readFile(dir.path() / "log.txt")).size(), 2u) << "banners only";
}

// A JNIEnv whose only working functions are the two string functions that
// cPrintLn uses; it hands out the text it was given and counts the releases.
struct FakeStringEnv {
    static const char* text;
    static const char* handedOut;
    static int acquired;
    static int releasedMatching;

    static const char* JNICALL getChars(JNIEnv*, jstring, jboolean* isCopy) {
        if (isCopy != nullptr)
            *isCopy = JNI_TRUE;
        ++acquired;
        handedOut = text;
        return text;
    }
    static void JNICALL releaseChars(JNIEnv*, jstring, const char* chars) {
        if (chars == handedOut)
            ++releasedMatching;
    }

    JNINativeInterface_ table{};
    JNIEnv env{};
    FakeStringEnv() {
        table.GetStringUTFChars = &getChars;
        table.ReleaseStringUTFChars = &releaseChars;
        env.functions = &table;
        acquired = releasedMatching = 0;
    }
};
const char* FakeStringEnv::text = nullptr;
const char* FakeStringEnv::handedOut = nullptr;
int FakeStringEnv::acquired = 0;
int FakeStringEnv::releasedMatching = 0;

TEST(LOG_SUITE, CPrintLnWritesTheStringAndGivesItBack) {
    ScratchDir dir;
    FakeStringEnv fake;
    jstring someString = reinterpret_cast<jstring>(&fake);  // never dereferenced

    struct Case {
        bool logOpen;
        const char* text;  // what GetStringUTFChars yields
        jint result;
        int releases;
    } cases[] = {
        {true, "Gr\xC3\xBC\xC3\x9F" "e aus Java", 16, 1},
        {true, "", 0, 1},
        {false, "ohne Log", 0, 1},
        {true, nullptr, 0, 0},  // the VM ran out of memory
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null chars");
        int status = 0;
        if (c.logOpen)
            Brewlog::openTmpFile(status, "cprintln.log");
        FakeStringEnv::text = c.text;
        FakeStringEnv::acquired = FakeStringEnv::releasedMatching = 0;
        EXPECT_EQ(Java_NativeOutputStream_cPrintLn(&fake.env, nullptr, someString), c.result);
        EXPECT_EQ(FakeStringEnv::acquired, 1);
        EXPECT_EQ(FakeStringEnv::releasedMatching, c.releases);
        closeIfOpen();
        if (c.logOpen) {
            std::vector<std::string> lines = linesOf(readFile(dir.path() / "cprintln.log"));
            if (c.text != nullptr) {
                ASSERT_EQ(lines.size(), 3u);
                EXPECT_EQ(lines[1], std::string("[printLn\t:<") + c.text + ">]");
            } else {
                EXPECT_EQ(lines.size(), 2u);
            }
        }
    }
}

// GetStringUTFChars yields modified UTF-8; the log holds standard UTF-8. A
// surrogate pair (ED A0..AF xx ED B0..BF xx) becomes its four-byte sequence,
// and the result counts the bytes written. Everything else stays as it is:
// unpaired or reversed halves, a pair cut short, NUL as C0 80.
TEST(LOG_SUITE, CPrintLnJoinsSurrogatePairs) {
    ScratchDir dir;
    FakeStringEnv fake;
    jstring someString = reinterpret_cast<jstring>(&fake);
    struct Case {
        const char* modified;
        const char* logged;
    } cases[] = {
        {"A\xED\xA0\xBD\xED\xB8\x80" "B", "A\xF0\x9F\x98\x80" "B"},                  // U+1F600
        {"\xED\xA0\x80\xED\xB0\x80", "\xF0\x90\x80\x80"},                         // U+10000
        {"\xED\xAF\xBF\xED\xBF\xBF", "\xF4\x8F\xBF\xBF"},                         // U+10FFFF
        {"\xED\xA0\xBD\xED\xB8\x80\xED\xA0\xBD\xED\xB8\x81", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81"},
        {"x\xED\xA0\xBDy", "x\xED\xA0\xBDy"},                                        // high half alone
        {"x\xED\xB8\x80\xED\xA0\xBD", "x\xED\xB8\x80\xED\xA0\xBD"},            // low before high
        {"\xED\xA0\xBD\xED\xB8", "\xED\xA0\xBD\xED\xB8"},                        // cut short
        {"\xED\x9F\xBF \xC3\xBC \xC0\x80", "\xED\x9F\xBF \xC3\xBC \xC0\x80"},  // U+D7FF, ü, NUL
        {"\xED\xA0\xBD\xED\xA0\xBD", "\xED\xA0\xBD\xED\xA0\xBD"},                  // two high halves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modified);
        int status = 0;
        Brewlog::openTmpFile(status, "utf8.log");
        FakeStringEnv::text = c.modified;
        FakeStringEnv::acquired = FakeStringEnv::releasedMatching = 0;
        EXPECT_EQ(Java_NativeOutputStream_cPrintLn(&fake.env, nullptr, someString),
                  static_cast<jint>(std::strlen(c.logged)));
        EXPECT_EQ(FakeStringEnv::releasedMatching, 1);
        closeIfOpen();
        std::vector<std::string> lines = linesOf(readFile(dir.path() / "utf8.log"));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], std::string("[printLn\t:<") + c.logged + ">]");
    }
}

// Writes as they reach the file, one element per write the stream passed on.
ssize_t keepWrite(void* writes, const char* data, std::size_t size) {
    static_cast<std::vector<std::string>*>(writes)->emplace_back(data, size);
    return static_cast<ssize_t>(size);
}

// Two Java threads may log at once, and stdio's lock keeps one write whole,
// not two: a record must reach the file in a single write, its line end
// included. An unbuffered stream hands every fwrite on as it comes, so what
// the cookie sees are printLn's own writes, without a race to provoke.
TEST(LOG_SUITE, EachRecordReachesTheFileInOneWrite) {
    const std::string beyondStdioBuffers(10000, 'x');
    for (const char* text : {"eins", "", "100% %s\n", beyondStdioBuffers.c_str()}) {
        SCOPED_TRACE(std::string(text).substr(0, 12));
        std::vector<std::string> writes;
        FILE* file = fopencookie(&writes, "w", {nullptr, &keepWrite, nullptr, nullptr});
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::setvbuf(file, nullptr, _IONBF, 0), 0);
        Brewlog::javaMsgFile = file;
        EXPECT_EQ(Brewlog::printLn(text), static_cast<int>(std::strlen(text)));
        Brewlog::javaMsgFile = nullptr;
        std::fclose(file);
        std::string joined;
        for (const std::string& write : writes)
            joined += write;
        EXPECT_EQ(joined, std::string("[printLn\t:<") + text + ">]\n");
        EXPECT_EQ(writes.size(), 1u) << "the record came in pieces";
    }
}

TEST(LOG_SUITE, AbortWithOpenLogClosesItAndEndsTheProcess) {
    ScratchDir dir;
    std::string logName = (dir.path() / "abort.log").string();
    EXPECT_EXIT(
        {
            int status = 0;
            Brewlog::openTmpFile(status, logName.c_str());
            Brewlog::printLn("vorher");
            Brewlog::jvm_abort();
            std::fprintf(stderr, "jvm_abort returned\n");
            std::_Exit(42);
        },
        testing::ExitedWithCode(1), "^$");
    std::vector<std::string> lines = linesOf(readFile(logName));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "[printLn\t:<vorher>]");
    EXPECT_EQ(lines[2], "[ABORT WARNUNG\t: Eine Java Methode hat das Programm mit abort abgebrochen.]");
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("^ -----< End of Logfile at: [0-9]{12} >-----$")));
}

TEST(LOG_SUITE, PrintLnObjExistsFromTheStart) {
    EXPECT_NE(Brewlog::printLnObj, nullptr);
    EXPECT_FALSE(Brewlog::init);
    EXPECT_EQ(Brewlog::javaMsgFile, nullptr);
}

}  // namespace
