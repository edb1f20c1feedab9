package proxytest;

// Compile-time constants of every type, at their limits.
public class Constants {
    public static final boolean YES = true;
    public static final byte BYTE_MIN = Byte.MIN_VALUE;
    public static final char LETTER = '\u00e4';
    public static final short SHORT_MIN = Short.MIN_VALUE;
    public static final int INT_MIN = Integer.MIN_VALUE;
    public static final long LONG_MIN = Long.MIN_VALUE;
    public static final long LONG_MAX = Long.MAX_VALUE;
    public static final float FLOAT_TINY = Float.MIN_VALUE;
    public static final float FLOAT_NAN = Float.NaN;
    public static final double THIRD = 1.0 / 3;
    public static final double MINUS_ZERO = -0.0;
    public static final double MINUS_INFINITY = Double.NEGATIVE_INFINITY;
    public static final String TEXT = "quote \" backslash \\ tab \t question ?? K\u00f6ln \ud83d\ude00 nul \u0000 end";
    public static final int NOT_CONSTANT = Integer.parseInt("42");  // computed at class initialisation
    public static int text(String value) { return value.length(); }
    public static String javaText() { return TEXT; }
}
