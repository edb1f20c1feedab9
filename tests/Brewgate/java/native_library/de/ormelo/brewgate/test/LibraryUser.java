package de.ormelo.brewgate.test;

// Loads its native library the Java way, from java.library.path (which the
// host sets through JVMHandler's library path), and calls into it.
public class LibraryUser {
    public static native int triple(int value);

    public static int loadAndTriple(int value) {
        System.loadLibrary("brewgate_test_library");
        return triple(value);
    }
}
