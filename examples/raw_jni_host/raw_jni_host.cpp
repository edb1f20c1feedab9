// raw_jni_host: JVMHandler used alone, with raw JNI, beside the bridge.
//
// Not the host to start from (that is examples/quick_start): this one shows
// what lies under the bridge. It starts the Java VM through a JVMHandler of
// its own, with brewgate.jar on the class path and Java's System.out sent
// into the message log, looks up System.out and println itself and calls
// them through the handler's JNIEnv, then makes one call through a Brewgate
// bridge object that shares the running VM, and shuts down.
// The log is Brewgate<yymmddHHMMSS>.log in the current directory (the name
// the default print hook chooses).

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
    JVMHandler* vm = new JVMHandler("raw_jni_host");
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
        std::fprintf(stderr, "raw_jni_host: Java threw\n");
        return 1;
    }
    return Brewlog::javaMsgFile == nullptr ? 0 : 1;
}
