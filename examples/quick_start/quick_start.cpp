// The smallest host: start a Java VM in this process, call Java, print.
#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include <cstdio>

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);  // the bridge's own Java classes
    Brewgate* java = new Brewgate();         // starts the VM; destroy it last
    int status = 0;
    jint max = java->callStaticI(status, "java/lang/Math", "max", BREWGATE_LETTERS("II"), 3, 7);
    brewgate::NativeString version(java->callStaticNg(status, "java/lang/System", "getProperty",
                                                      BREWGATE_LETTERS("Ng"), "java.vm.version"));
    std::printf("Math.max(3, 7) = %d in Java %s, status %d\n", max, version ? version.get() : "?", status);
    delete java;  // destroys the VM
    return status;
}
