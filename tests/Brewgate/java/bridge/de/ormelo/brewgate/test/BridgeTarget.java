package de.ormelo.brewgate.test;

// Java side of the bridge tests: constructors, static and instance methods of
// every result type, methods that throw, and native methods a test binds.
public class BridgeTarget {
    private final int value;
    private final String text;

    public BridgeTarget() { this(0, ""); }
    public BridgeTarget(int value) { this(value, ""); }
    public BridgeTarget(String text) { this(-1, text); }
    public BridgeTarget(long refused) { throw new IllegalStateException("refused " + refused); }
    private BridgeTarget(int value, String text) { this.value = value; this.text = text; }

    // Instance methods, one per result type, all derived from the fields.
    public void touch() { }
    public boolean isPositive() { return value > 0; }
    public byte lowByte() { return (byte) value; }
    public char firstChar() { return text.isEmpty() ? 'a' : text.charAt(0); }
    public double half() { return value / 2.0; }
    public float quarter() { return value / 4.0f; }
    public String text() { return text; }
    public int value() { return value; }
    public Object self() { return this; }
    public long square() { return (long) value * value; }
    public short negated() { return (short) -value; }
    public int plus(int other) { return value + other; }

    // Static methods, one per result type.
    public static void nothing() { }
    public static boolean not(boolean z) { return !z; }
    public static byte nextByte(byte b) { return (byte) (b + 1); }
    public static char upper(char c) { return Character.toUpperCase(c); }
    public static double twice(double d) { return 2 * d; }
    public static float twiceF(float f) { return 2 * f; }
    public static String concat(String a, String b) { return a + b; }
    public static int sum(int a, int b) { return a + b; }
    public static Object box(int i) { return Integer.valueOf(i); }
    public static long times(long a, long b) { return a * b; }
    public static short shorter(short s) { return (short) (s - 1); }

    // Names beyond ASCII, written as escapes so that the build's locale
    // cannot change them: "gr\u00FC\u00DFe" and U+1D49C, a letter beyond
    // the Basic Multilingual Plane.
    public static int gr\u00FC\u00DFe(int x) { return x + 1; }
    public static int \uD835\uDC9C(int x) { return x + 2; }

    // Every parameter type at once; the text tells what arrived.
    public static String describe(boolean z, byte b, char c, short s, int i, long j, float f,
                                  double d, String g, Integer object, int[] ints) {
        return z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d + " "
            + g + " " + object + " " + java.util.Arrays.toString(ints);
    }
    public static String arrays(char[] c, short[] s, int[] i, int[] l, float[] f, double[] d) {
        return new String(c) + " " + java.util.Arrays.toString(s) + " " + java.util.Arrays.toString(i)
            + " " + java.util.Arrays.toString(l) + " " + java.util.Arrays.toString(f) + " "
            + java.util.Arrays.toString(d);
    }

    // A narrow value beside an int, as its own toString gives it.
    public static String firstOf(boolean z, int ignored) { return Boolean.toString(z); }
    public static String firstOf(byte b, int ignored) { return Byte.toString(b); }
    public static String firstOf(char c, int ignored) { return Character.toString(c); }
    public static String firstOf(short s, int ignored) { return Short.toString(s); }
    public static String firstOf(byte b, int[][] rows) { return b + " of " + rows.length; }

    public static String nullText() { return null; }
    public static String abc() { return "abc"; }
    public static char letterA() { return 'a'; }
    public static char nulChar() { return '\0'; }
    public static String notAString() { return "declared String"; }
    public static Object objectNotString() { return Integer.valueOf(7); }
    public static int fail(int code) { throw new IllegalStateException("failed with " + code); }
    public int failHere() { throw new IllegalStateException("instance failed"); }

    // String arrays both ways: what arrived ("<null>" for a null element),
    // and an array back.
    public static String joined(String[] parts) {
        if (parts == null) return "<no array>";
        StringBuilder text = new StringBuilder(parts.length + ":");
        for (String part : parts) text.append(part == null ? "<null>" : part).append('|');
        return text.toString();
    }
    public String joinedAfter(String[] parts) { return value + " " + joined(parts); }
    public static String[] words() { return new String[] {"eins", "zwei"}; }

    // An exception whose toString throws in turn.
    public static class Rude extends RuntimeException {
        @Override public String toString() { throw new IllegalStateException("no text"); }
    }
    public static void rude() { throw new Rude(); }

    // Two threads writing lines to System.out and System.err at once, each
    // line long enough to take several writes of the stream.
    public static void chorus(int lines) throws InterruptedException {
        String tail = "x".repeat(200);
        Thread out = new Thread(() -> {
            for (int i = 0; i < lines; i++) System.out.println("out-line-" + i + "-" + tail);
        });
        Thread err = new Thread(() -> {
            for (int i = 0; i < lines; i++) System.err.println("err-line-" + i + "-" + tail);
        });
        out.start();
        err.start();
        out.join();
        err.join();
    }

    // Native methods that tests bind.
    public static native int nativeSum(int a, int b);
    public static int callNativeSum(int a, int b) { return nativeSum(a, b); }
    public static native String nativeEcho(String text);
    public static String callNativeEcho(String text) { return nativeEcho(text); }

    // Every Java parameter type, for functions registered in the checked
    // form: the host's function tells what arrived.
    public static native String nativeDescribe(boolean z, byte b, char c, short s, int i, long j, float f,
                                               double d, String g, Integer object);
    public static String callNativeDescribe() {
        return nativeDescribe(true, (byte) -2, 'A', (short) -3, 4, 5_000_000_000L, 0.5f, 0.25, "g", 7);
    }
    public static native String nativeArrays(boolean[] z, byte[] b, char[] c, short[] s, int[] i, long[] j,
                                             float[] f, double[] d, String[] g, int[][] nested);
    public static String callNativeArrays() {
        return nativeArrays(new boolean[] {true}, new byte[] {-1}, new char[] {'x'}, new short[] {-2},
            new int[] {3}, new long[] {4_000_000_000L}, new float[] {0.5f}, new double[] {0.25},
            new String[] {"g"}, new int[][] {{1, 2}, {3}});
    }
    // An instance native method: its function takes the object second.
    public native long nativeScaled(long factor);
    public long callNativeScaled(long factor) { return nativeScaled(factor); }
    // No result.
    public static native void nativeCount(int[] counter);
    public static int callNativeCount() {
        int[] counter = {0};
        nativeCount(counter);
        nativeCount(counter);
        return counter[0];
    }
}
