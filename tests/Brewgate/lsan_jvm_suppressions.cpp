// Built into every test program that starts a Java VM. The VM keeps much of
// what it allocates until the process ends, some of it referenced only from
// the Java heap, which LeakSanitizer does not scan; those allocations are no
// leaks of ours. Without LeakSanitizer this function is never called.
//
// A "leak:" entry matches a report if any frame of the allocation's stack
// matches it. So the entries name the functions that allocate on the VM's
// behalf, never a library: "leak:libjvm.so" would match every allocation
// made below a JNI call or in a native method that Java calls (cPrintLn, the
// hooks, a host's registered natives), since the VM's frames are further down
// those stacks, and would hide their leaks. None of these functions calls out
// to code of ours while it allocates.
//   os::malloc, os::realloc, os::strdup  the VM's own heap (all its C-heap
//       objects, arenas, JNI ids, thread structures; Unsafe.allocateMemory)
//   Java_java_util_zip_Inflater_init, inflateInit2_  the zlib stream and
//       state of java.util.zip.Inflater, which the JDK's zip and jar reading
//       keeps for reuse
// A VM test that reports a leak in another of the VM's or the JDK's own
// functions gets an entry here for that function; never one for a library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:^os::malloc(\n"
           "leak:^os::realloc(\n"
           "leak:^os::strdup(\n"
           "leak:^Java_java_util_zip_Inflater_init$\n"
           "leak:^inflateInit2_$\n";
}
