#include <brewgate/Brewlog.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "NativeText.h"
#include "Statuses.h"

bool Brewlog::init = false;
FILE* Brewlog::javaMsgFile = nullptr;
Brewlog* Brewlog::printLnObj = new Brewlog();

namespace {

// Twelve digits yymmddHHMMSS of the local time; the buffer size is the one
// the log's format was designed with.
struct TimeStamp {
    char text[20] = {};
    TimeStamp() {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local) == nullptr ||
            std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local) == 0)
            text[0] = '\0';
    }
};

// A failed fopen leaves the log closed but still counts as an attempt:
// writers skip, and the next open tries again.
void startLog(int& status, FILE* file, const TimeStamp& stamp) {
    Brewlog::javaMsgFile = file;
    if (file != nullptr)
        std::fprintf(file, " -----< Start of Logfile at: %s >-----\n", stamp.text);
    Brewlog::init = true;
    status = brewgate::logOk;
}

// Generated names are taken only if no file has them yet: two hosts started
// in the same second in one folder must not empty each other's log. A taken
// name gets the first free suffix: "Brewgate<stamp>-2.log", "-3", ...
FILE* createGeneratedLog(const TimeStamp& stamp, std::string& fileName) {
    const std::string stem = std::string("Brewgate") + stamp.text;
    for (int suffix = 1; suffix <= 1000; ++suffix) {
        fileName = suffix == 1 ? stem + ".log" : stem + "-" + std::to_string(suffix) + ".log";
        if (FILE* file = std::fopen(fileName.c_str(), "wx"))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

bool logIsOpen() { return Brewlog::init && Brewlog::javaMsgFile != nullptr; }

}  // namespace

Brewlog::Brewlog() = default;
Brewlog::~Brewlog() = default;

void Brewlog::openTmpFile(int& status) {
    if (logIsOpen()) {
        status = brewgate::statusLogAlreadyOpen;
        return;
    }
    TimeStamp stamp;
    std::string fileName;
    FILE* file = createGeneratedLog(stamp, fileName);
    std::printf("Dateiname:<%s>\n", fileName.c_str());
    startLog(status, file, stamp);
}

void Brewlog::openTmpFile(int& status, const char* fileName) {
    if (logIsOpen()) {
        status = brewgate::statusLogAlreadyOpen;
        return;
    }
    startLog(status, fileName != nullptr ? std::fopen(fileName, "w") : nullptr, TimeStamp());
}

void Brewlog::closeTmpFile(int& status) {
    if (!logIsOpen()) {
        status = brewgate::statusLogNotOpen;
        return;
    }
    TimeStamp stamp;
    std::fprintf(javaMsgFile, " -----< End of Logfile at: %s >-----\n", stamp.text);
    std::fclose(javaMsgFile);
    javaMsgFile = nullptr;
    init = false;
    status = brewgate::logOk;
}

int Brewlog::printLn(const char* text) {
    if (javaMsgFile == nullptr || text == nullptr)
        return 0;
    // One write per record: Java's System.out and System.err each have a lock
    // of their own, so two Java threads may log at once, and stdio keeps a
    // single write whole.
    thread_local std::string record;
    record.assign("[printLn\t:<");
    const std::size_t length = std::strlen(text);
    record.append(text, length);
    record.append(">]\n");
    std::fwrite(record.data(), 1, record.size(), javaMsgFile);
    std::fflush(javaMsgFile);
    return static_cast<int>(length);
}

jint JNICALL Brewlog::jvm_vfprint(FILE* /*stream*/, const char* format, va_list args) {
    if (javaMsgFile == nullptr)
        return std::vsnprintf(nullptr, 0, format, args);
    int written = std::vfprintf(javaMsgFile, format, args);
    std::fflush(javaMsgFile);
    return written;
}

void JNICALL Brewlog::jvm_exit(jint code) {
    if (javaMsgFile == nullptr)
        return;
    std::fprintf(javaMsgFile,
                 "[EXIT WARNUNG\t: Eine Java Methode beendet das Programm mit exit(%i).]\n",
                 static_cast<int>(code));
    std::fflush(javaMsgFile);
}

void JNICALL Brewlog::jvm_abort() {
    if (javaMsgFile == nullptr)
        return;
    std::fputs("[ABORT WARNUNG\t: Eine Java Methode hat das Programm mit abort abgebrochen.]\n",
               javaMsgFile);
    std::fflush(javaMsgFile);
    int status = brewgate::logOk;
    closeTmpFile(status);
    std::exit(1);
}

extern "C" jint JNICALL Java_NativeOutputStream_cPrintLn(JNIEnv* env, jobject /*self*/,
                                                        jstring text) {
    if (text == nullptr)
        return 0;
    jboolean isCopy = JNI_FALSE;
    const char* chars = env->GetStringUTFChars(text, &isCopy);
    // Null only when the VM ran out of memory; its OutOfMemoryError is pending.
    if (chars == nullptr)
        return 0;
    std::string line = brewgate::joinSurrogatePairs(chars);
    env->ReleaseStringUTFChars(text, chars);
    return Brewlog::printLn(line.c_str());
}
