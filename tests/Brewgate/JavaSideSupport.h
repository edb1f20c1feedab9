#ifndef TESTS_BREWGATE_JAVA_SIDE_SUPPORT_H
#define TESTS_BREWGATE_JAVA_SIDE_SUPPORT_H

// Helpers of the Java side's tests: a scratch working directory (the log's
// generated names land in the current directory), capture of standard output
// at the descriptor level (trace lines, the VM's own output), the trace
// lines' messages, and the few raw JNI calls the tests make into Java.

#include <jni.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace java_side {

namespace fs = std::filesystem;

// A fresh directory that is the current one for the object's lifetime.
class ScratchDir {
public:
    ScratchDir() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "brewgate-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
        fs::current_path(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const fs::path& path() const { return path_; }

    // Names of the files in the directory whose names start with prefix.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<std::string> logFiles() const { return filesStartingWith("Brewgate"); }

private:
    fs::path previous_;
    fs::path path_;
};

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Standard output (descriptor 1) into a file while the object lives, so that
// what C stdio, std::cout and the VM write all lands in one text.
class StdoutCapture {
public:
    StdoutCapture() {
        std::fflush(stdout);
        file_ = std::tmpfile();
        saved_ = dup(STDOUT_FILENO);
        dup2(fileno(file_), STDOUT_FILENO);
    }
    ~StdoutCapture() {
        restore();
        if (file_ != nullptr)
            std::fclose(file_);
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Ends the capture (if not ended yet) and returns everything written.
    std::string text() {
        restore();
        std::string all;
        std::rewind(file_);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
            all.append(buffer, n);
        return all;
    }

private:
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines of text that start with prefix (a host's report among the
// bridge's trace lines), in order.
inline std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : linesOf(text))
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

struct TraceLine {
    std::string file;
    std::string function;
    std::string message;
};

// The trace lines in output: "<file>::<Class::function>::<line><message>".
inline std::vector<TraceLine> traceLines(const std::string& output) {
    static const std::regex form(R"(^([A-Za-z/]+\.cpp)::([A-Za-z]+::~?[A-Za-z]+)::[0-9]+(.*)$)");
    std::vector<TraceLine> lines;
    for (const std::string& line : linesOf(output)) {
        std::smatch parts;
        if (std::regex_match(line, parts, form))
            lines.push_back({parts[1], parts[2], parts[3]});
    }
    return lines;
}

// The messages of the trace lines that function wrote, in order.
inline std::vector<std::string> messagesOf(const std::string& output, const std::string& function) {
    std::vector<std::string> messages;
    for (const TraceLine& line : traceLines(output))
        if (line.function == function)
            messages.push_back(line.message);
    return messages;
}

// The texts of the "OptionString[i]:<text>" lines, checking that i counts up from 0.
inline std::vector<std::string> optionTexts(const std::string& output) {
    std::vector<std::string> options;
    static const std::regex form(R"(^OptionString\[([0-9]+)\]:<(.*)>$)");
    for (const std::string& message : messagesOf(output, "JVMHandler::startJVM")) {
        std::smatch parts;
        if (!std::regex_match(message, parts, form))
            continue;
        EXPECT_EQ(std::stoul(parts[1]), options.size()) << message;
        options.push_back(parts[2]);
    }
    return options;
}

// A Java String's text (modified UTF-8); "<null>" for null. The reference
// stays the caller's.
inline std::string javaText(JNIEnv* env, jstring text) {
    if (text == nullptr)
        return "<null>";
    const char* bytes = env->GetStringUTFChars(text, nullptr);
    std::string result = bytes;
    env->ReleaseStringUTFChars(text, bytes);
    return result;
}

inline bool contains(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// Java's console streams, reached the way a Java program would: through the
// current value of System.out or System.err.
class JavaConsole {
public:
    JavaConsole(JNIEnv* env, const char* stream) : env_(env), stream_(stream) {}

    void println(const char* text) { call("println", "(Ljava/lang/String;)V", text); }
    // A text given as UTF-16 code units, since NewStringUTF takes modified
    // UTF-8, which has no form for characters outside the BMP.
    void println(const std::u16string& text) { call("println", "(Ljava/lang/String;)V", nullptr, &text); }
    void print(const char* text) { call("print", "(Ljava/lang/String;)V", text); }
    void flush() { call("flush", "()V", nullptr); }

private:
    jstring javaString(const char* text, const std::u16string* utf16) {
        if (utf16 != nullptr)
            return env_->NewString(reinterpret_cast<const jchar*>(utf16->data()), static_cast<jsize>(utf16->size()));
        return text != nullptr ? env_->NewStringUTF(text) : nullptr;
    }

    void call(const char* method, const char* descriptor, const char* text, const std::u16string* utf16 = nullptr) {
        jclass system = env_->FindClass("java/lang/System");
        ASSERT_NE(system, nullptr);
        jfieldID field = env_->GetStaticFieldID(system, stream_, "Ljava/io/PrintStream;");
        ASSERT_NE(field, nullptr);
        jobject printStream = env_->GetStaticObjectField(system, field);
        jclass printStreamClass = env_->GetObjectClass(printStream);
        jmethodID id = env_->GetMethodID(printStreamClass, method, descriptor);
        ASSERT_NE(id, nullptr) << method;
        if (jstring string = javaString(text, utf16)) {
            env_->CallVoidMethod(printStream, id, string);
            env_->DeleteLocalRef(string);
        } else {
            env_->CallVoidMethod(printStream, id);
        }
        ASSERT_FALSE(env_->ExceptionCheck());
        env_->DeleteLocalRef(printStreamClass);
        env_->DeleteLocalRef(printStream);
        env_->DeleteLocalRef(system);
    }

    JNIEnv* env_;
    const char* stream_;
};

// Calls NativeOutputStream's native cPrintLn the way Java does; text null
// passes a null String.
inline jint callCPrintLn(JNIEnv* env, const char* text) {
    jclass outputClass = env->FindClass("de/ormelo/brewgate/NativeOutputStream");
    EXPECT_NE(outputClass, nullptr);
    if (outputClass == nullptr)
        return -1;
    jmethodID constructor = env->GetMethodID(outputClass, "<init>", "()V");
    jmethodID printLn = env->GetMethodID(outputClass, "cPrintLn", "(Ljava/lang/String;)I");
    jobject stream = env->NewObject(outputClass, constructor);
    jstring string = text != nullptr ? env->NewStringUTF(text) : nullptr;
    jint result = env->CallIntMethod(stream, printLn, string);
    EXPECT_FALSE(env->ExceptionCheck());
    return result;
}

}  // namespace java_side

#endif
