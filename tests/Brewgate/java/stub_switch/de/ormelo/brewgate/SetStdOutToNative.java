package de.ormelo.brewgate;

/** A host's switch class that offers the System.out methods only. */
public final class SetStdOutToNative {

    private SetStdOutToNative() {
    }

    public static void setOutToC() {
    }

    public static void setOutToJava() {
    }
}
