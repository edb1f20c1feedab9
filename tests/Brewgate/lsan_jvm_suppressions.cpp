// Built into every test program that starts a Java VM. The VM keeps much of
// what it allocates until the process ends (and some of it in memory that
// LeakSanitizer cannot scan), so its allocations, and those of the JDK's
// native libraries it loads, are no leaks of ours. Without LeakSanitizer this
// function is never called.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libzip.so\n"
           "leak:libz.so\n"
           "leak:libnio.so\n"
           "leak:libnet.so\n";
}
