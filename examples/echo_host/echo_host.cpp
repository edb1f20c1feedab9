// A complete host: calls with checked letters, a String back as native text, an
// instance of a Java class, a native function that Java calls, and Java's
// System.out in a log of its own.

#include <brewgate/Brewgate.h>
#include <brewgate/Brewlog.h>
#include <brewgate/JVMHandler.h>

#include <cstdio>

// hello.Echo.twice, in JNI's form for a static native method.
static jint JNICALL twice(JNIEnv*, jclass, jint value) { return 2 * value; }

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);    // needed: the bridge's own Java classes
    JVMHandler::addToClasspath(ECHO_JAR);      // entries are separated by ';'
    int status = 0;
    Brewlog::openTmpFile(status, "echo_host.log");  // the log, under a name of our own
    JVMHandler::setJavaStream('O', 'C');       // Java's System.out into the log
    Brewgate* bridge = new Brewgate();         // starts the VM; destroy it last

    // A static call, checked: the compiler checks 3 and 7 against "II".
    jint max = bridge->callStaticI(status, "java/lang/Math", "max", BREWGATE_LETTERS("II"), 3, 7);
    // What the checked form wraps: the plain call, letters as text, unchecked.
    jint min = bridge->callStaticI(status, "java/lang/Math", "min", "II", 3, 7);
    std::printf("max %d, min %d\n", max, min);

    // A String back as a native copy; its handle releases it.
    brewgate::NativeString pi(
        bridge->callStaticNg(status, "java/lang/String", "valueOf", BREWGATE_LETTERS("D"), 3.14));
    std::printf("pi %s\n", pi.get());

    {   // An instance of a Java class, and instance calls on it.
        Brewgate list("java/util/ArrayList");
        brewgate::LocalRef<jstring> word = brewgate::localRef(*bridge, bridge->getUniCodeString(status, "Kaffee"));
        list.callObjectZ(status, "add", BREWGATE_LETTERS("Jjava/lang/Object;"), word.get());
        std::printf("size %d\n", list.callObjectI(status, "size", BREWGATE_LETTERS("")));
    }

    // A native function, called back by Java. The compiler checks twice
    // against the form JNI calls for the letters: JNIEnv*, jclass, jint.
    status = bridge->registerFunction("hello/Echo", "twice", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("I"), &twice);
    jint twicePlusOne = bridge->callStaticI(status, "hello/Echo", "twicePlusOne", BREWGATE_LETTERS("I"), 20);
    std::printf("twice 20, plus one: %d\n", twicePlusOne);

    // Java writes on System.out: the line goes into echo_host.log.
    bridge->callStatic(status, "hello/Echo", "say", BREWGATE_LETTERS("Ng"), "Hallo aus Java");
    std::printf("status %d\n", status);

    delete bridge;  // destroys the VM, then closes the log
    return status;
}
