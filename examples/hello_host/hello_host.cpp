// Starts the Java VM with brewgate.jar on the class path, sends Java's
// System.out into the message log, lets Java print a line, calls Java once
// through a Brewgate bridge object and shuts down.
// The log is Brewgate<yymmddHHMMSS>.log in the current directory.

#include <brewgate/Brewgate.h>
#include <brewgate/Brewlog.h>
#include <brewgate/JVMHandler.h>

#include <cstdio>

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::setVfprintHook();  // opens the log at start-up
    JVMHandler::setExitHook();
    JVMHandler::setJavaStream('O', 'C');  // carried out at start-up

    // The first object starts the VM; it must be the last one destroyed.
    JVMHandler* vm = new JVMHandler("hello_host");
    JNIEnv* env = vm->env;
    jclass system = env->FindClass("java/lang/System");
    jfieldID outField = env->GetStaticFieldID(system, "out", "Ljava/io/PrintStream;");
    jobject out = env->GetStaticObjectField(system, outField);
    jclass printStream = env->GetObjectClass(out);
    jmethodID println = env->GetMethodID(printStream, "println", "(Ljava/lang/String;)V");
    env->CallVoidMethod(out, println, env->NewStringUTF("Hallo aus Java"));
    bool failed = env->ExceptionCheck();
    {
        // A bridge object on the same thread shares the running VM.
        Brewgate bridge;
        int status = 0;
        failed = failed || bridge.callStaticI(status, "java/lang/Math", "max", "II", 3, 7) != 7 || status != 0;
    }
    delete vm;  // destroys the VM and closes the log
    if (failed) {
        std::fprintf(stderr, "hello_host: Java threw\n");
        return 1;
    }
    return Brewlog::javaMsgFile == nullptr ? 0 : 1;
}
