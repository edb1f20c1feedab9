package de.ormelo.brewgate;

import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/**
 * Switches System.out and System.err between Java's own console and the
 * native message log. The native host calls these methods through JNI.
 */
public final class SetStdOutToNative {

    private static PrintStream javaOut;
    private static PrintStream javaErr;
    private static PrintStream nativeOut;
    private static PrintStream nativeErr;
    private static boolean flushAtShutdown;

    private SetStdOutToNative() {
    }

    // No autoflush: PrintStream's autoflush flushes after every print, which
    // would cut a line at each print; NativeOutputStream ends lines itself.
    private static PrintStream toNative() {
        flushAtShutdownOnce();
        return new PrintStream(new NativeOutputStream(), false, StandardCharsets.UTF_8);
    }

    // Text without a line end waits in a native stream; Java's own console
    // would have shown it, so it goes to the log when the VM ends. The VM
    // runs shutdown hooks in DestroyJavaVM and System.exit, while cPrintLn is
    // still registered and before the host closes the log. Both streams are
    // flushed, installed or not: Java code may still hold one it got from
    // System.out earlier.
    private static void flushAtShutdownOnce() {
        if (flushAtShutdown) {
            return;
        }
        try {
            Runtime.getRuntime().addShutdownHook(new Thread(SetStdOutToNative::flushNativeStreams,
                    "SetStdOutToNative flush"));
            flushAtShutdown = true;
        } catch (IllegalStateException shutdownInProgress) {
            // A switch made while the VM is ending; no hook can run any more.
        }
    }

    private static void flushNativeStreams() {
        PrintStream out;
        PrintStream err;
        synchronized (SetStdOutToNative.class) {
            out = nativeOut;
            err = nativeErr;
        }
        if (out != null) {
            out.flush();
        }
        if (err != null) {
            err.flush();
        }
    }

    /** System.out into the native log; a second call changes nothing. */
    public static synchronized void setOutToC() {
        if (nativeOut == null) {
            nativeOut = toNative();
        }
        if (System.out != nativeOut) {
            javaOut = System.out;
            javaOut.flush();
            System.setOut(nativeOut);
        }
    }

    /** System.out back to the stream it had before setOutToC. */
    public static synchronized void setOutToJava() {
        if (nativeOut != null && System.out == nativeOut) {
            nativeOut.flush();
            System.setOut(javaOut);
        }
    }

    /** System.err into the native log; a second call changes nothing. */
    public static synchronized void setErrToC() {
        if (nativeErr == null) {
            nativeErr = toNative();
        }
        if (System.err != nativeErr) {
            javaErr = System.err;
            javaErr.flush();
            System.setErr(nativeErr);
        }
    }

    /** System.err back to the stream it had before setErrToC. */
    public static synchronized void setErrToJava() {
        if (nativeErr != null && System.err == nativeErr) {
            nativeErr.flush();
            System.setErr(javaErr);
        }
    }
}
