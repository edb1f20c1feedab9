package de.ormelo.brewgate.test;

/** Java code that calls a native method which the test host registers. */
public final class LeakOnPurpose {

    private LeakOnPurpose() {
    }

    private static native void leak();

    public static void run() {
        leak();
    }
}
