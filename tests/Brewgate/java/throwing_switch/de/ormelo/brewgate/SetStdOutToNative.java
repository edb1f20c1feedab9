package de.ormelo.brewgate;

/**
 * A host's switch class whose setOutToC throws. The other methods count
 * their calls, so a test can tell which of them ran.
 */
public final class SetStdOutToNative {

    public static int calls;

    private SetStdOutToNative() {
    }

    public static void setOutToC() {
        throw new IllegalStateException("setOutToC scheitert");
    }

    public static void setOutToJava() {
        calls++;
    }

    public static void setErrToC() {
        calls++;
    }

    public static void setErrToJava() {
        calls++;
    }
}
