#include "Brewlog.h"

#include <cstdlib>
#include <ctime>
#include <string>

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

void openLog(int& status, const char* fileName, const TimeStamp& stamp) {
    // A failed fopen leaves the log closed but still counts as an attempt:
    // writers skip, and the next open tries again.
    Brewlog::javaMsgFile = fileName != nullptr ? std::fopen(fileName, "w") : nullptr;
    if (Brewlog::javaMsgFile != nullptr)
        std::fprintf(Brewlog::javaMsgFile, " -----< Start of Logfile at: %s >-----\n", stamp.text);
    Brewlog::init = true;
    status = 0;
}

bool logIsOpen() { return Brewlog::init && Brewlog::javaMsgFile != nullptr; }

// GetStringUTFChars gives modified UTF-8, which writes a character outside
// the Basic Multilingual Plane as its two UTF-16 surrogates, three bytes each
// (ED A0..AF xx, then ED B0..BF xx). Standard UTF-8 has one four-byte
// sequence for the pair instead.
bool isSurrogateHalf(const unsigned char* at, unsigned char firstOfSecond, unsigned char lastOfSecond) {
    return at[0] == 0xED && at[1] >= firstOfSecond && at[1] <= lastOfSecond && (at[2] & 0xC0) == 0x80;
}

unsigned surrogateValue(const unsigned char* at) { return 0xD000u | ((at[1] & 0x3Fu) << 6) | (at[2] & 0x3Fu); }

// Joins every surrogate pair of a modified UTF-8 text into its four-byte
// sequence; everything else, unpaired halves included, stays as it is.
std::string joinSurrogatePairs(const char* modifiedUtf8) {
    std::string text;
    const auto* at = reinterpret_cast<const unsigned char*>(modifiedUtf8);
    while (*at != 0) {
        // The checks read no further than the first zero byte: each needs the
        // bytes before it to be non-zero.
        if (isSurrogateHalf(at, 0xA0, 0xAF) && isSurrogateHalf(at + 3, 0xB0, 0xBF)) {
            unsigned codePoint =
                0x10000u + ((surrogateValue(at) - 0xD800u) << 10) + (surrogateValue(at + 3) - 0xDC00u);
            text += static_cast<char>(0xF0u | (codePoint >> 18));
            text += static_cast<char>(0x80u | ((codePoint >> 12) & 0x3Fu));
            text += static_cast<char>(0x80u | ((codePoint >> 6) & 0x3Fu));
            text += static_cast<char>(0x80u | (codePoint & 0x3Fu));
            at += 6;
        } else {
            text += static_cast<char>(*at++);
        }
    }
    return text;
}

}  // namespace

Brewlog::Brewlog() = default;
Brewlog::~Brewlog() = default;

void Brewlog::openTmpFile(int& status) {
    if (logIsOpen()) {
        status = 1;
        return;
    }
    TimeStamp stamp;
    std::string fileName = std::string("Brewgate") + stamp.text + ".log";
    std::printf("Dateiname:<%s>\n", fileName.c_str());
    openLog(status, fileName.c_str(), stamp);
}

void Brewlog::openTmpFile(int& status, const char* fileName) {
    if (logIsOpen()) {
        status = 1;
        return;
    }
    openLog(status, fileName, TimeStamp());
}

void Brewlog::closeTmpFile(int& status) {
    if (!logIsOpen()) {
        status = 2;
        return;
    }
    TimeStamp stamp;
    std::fprintf(javaMsgFile, " -----< End of Logfile at: %s >-----\n", stamp.text);
    std::fclose(javaMsgFile);
    javaMsgFile = nullptr;
    init = false;
    status = 0;
}

int Brewlog::printLn(const char* text) {
    if (javaMsgFile == nullptr || text == nullptr)
        return 0;
    std::fputs("[printLn\t:<", javaMsgFile);
    int written = std::fprintf(javaMsgFile, "%s", text);
    std::fputs(">]\n", javaMsgFile);
    std::fflush(javaMsgFile);
    return written;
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
    int status = 0;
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
    std::string line = joinSurrogatePairs(chars);
    env->ReleaseStringUTFChars(text, chars);
    return Brewlog::printLn(line.c_str());
}
