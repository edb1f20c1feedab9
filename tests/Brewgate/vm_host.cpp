// A host program for the scenarios that end the process: it reads the name of
// one scenario from standard input and runs it. Reaching the end of a
// scenario prints "host: survived" and exits with 0.

#include <brewgate/Brewlog.h>
#include <brewgate/JVMHandler.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Calls java.lang.System.exit through JNI, so main's "host: survived" line is reached only if this
// call returns.
void javaSystemExit(JNIEnv* env, int code) {
    jclass system = env->FindClass("java/lang/System");
    jmethodID exit = env->GetStaticMethodID(system, "exit", "(I)V");
    env->CallStaticVoidMethod(system, exit, static_cast<jint>(code));
}

// System.out's print or println.
void javaPrint(JNIEnv* env, const char* method, const char* text) {
    jclass system = env->FindClass("java/lang/System");
    jfieldID outField = env->GetStaticFieldID(system, "out", "Ljava/io/PrintStream;");
    jobject out = env->GetStaticObjectField(system, outField);
    // The method is looked up on out's runtime class with the descriptor (Ljava/lang/String;)V, so
    // method must name a PrintStream method that takes one String, such as print or println.
    jmethodID print = env->GetMethodID(env->GetObjectClass(out), method, "(Ljava/lang/String;)V");
    env->CallVoidMethod(out, print, env->NewStringUTF(text));
}

// Each branch sets JVMHandler's static class path, streams or hooks before it constructs a
// handler, and a handler still in scope is destroyed when run returns. Only an unknown name gives
// false.
bool run(const std::string& scenario) {
    if (scenario == "no-native-class") {
        // the default class path "." of an empty working directory
        JVMHandler handler("host");
    } else if (scenario == "create-fails") {
        JVMHandler::setClasspath(BREWGATE_JAR);
        JVMHandler::JavaVersion = 0x7fff0000;
        JVMHandler handler("host");
    } else if (scenario == "register-fails") {
        JVMHandler::setClasspath(NO_NATIVE_JAR);
        JVMHandler handler("host");
    } else if (scenario == "deferred-without-switch-class") {
        JVMHandler::setClasspath(ONLY_OUTPUT_JAR);
        JVMHandler::setJavaStream('O', 'C');
        JVMHandler handler("host");
    } else if (scenario == "deferred-without-switch-method") {
        JVMHandler::setClasspath(STUB_SWITCH_JAR);
        JVMHandler::addToClasspath(BREWGATE_JAR);
        JVMHandler::setJavaStream('E', 'C');
        JVMHandler handler("host");
    } else if (scenario == "after-end") {
        JVMHandler::setClasspath(BREWGATE_JAR);
        { JVMHandler first("erster"); }
        JVMHandler second("zweiter");
    } else if (scenario == "system-exit") {
        JVMHandler::setClasspath(BREWGATE_JAR);
        JVMHandler::setVfprintHook();
        JVMHandler::setExitHook();
        JVMHandler::setAbortHook();
        JVMHandler::setJavaStream('O', 'C');
        JVMHandler handler("host");
        javaPrint(handler.env, "println", "vor exit");
        // print leaves its text without a line end just before the exit, so any output still
        // buffered then has to come out by the exit path.
        javaPrint(handler.env, "print", "ohne Zeilenende");
        javaSystemExit(handler.env, 3);
    } else {
        // false makes main return 99, apart from the 0 of a scenario that ran to its end.
        std::cout << "host: unknown scenario <" << scenario << ">" << std::endl;
        return false;
    }
    return true;
}

}  // namespace

int main() {
    std::string scenario;
    std::getline(std::cin, scenario);
    if (!run(scenario))
        return 99;
    std::cout << "host: survived" << std::endl;
    return 0;
}
