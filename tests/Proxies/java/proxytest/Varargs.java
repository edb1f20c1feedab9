package proxytest;

import java.util.Arrays;

public class Varargs {
    public static String ints(int... values) { return Arrays.toString(values); }
    public static String texts(String prefix, String... values) { return prefix + String.join(",", values); }
    public static String objects(Object... values) { return Arrays.toString(values); }
    public static String numbers(Number... values) { return Arrays.toString(values); }
    public static String flags(boolean... values) { return Arrays.toString(values); }
    public static String grid(int[]... rows) { return Arrays.deepToString(rows); }
    public Varargs() { }
    public String joined(char separator, double... values) {
        StringBuilder b = new StringBuilder();
        for (double v : values) { if (b.length() > 0) b.append(separator); b.append(v); }
        return b.toString();
    }
}
