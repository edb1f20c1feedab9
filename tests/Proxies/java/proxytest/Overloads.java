package proxytest;

// Overloads: by arity, by primitive type, String against Object, and two
// whose C++ parameter types are the same (Object and Runnable both become
// a Ref, int[] and long[] too); static beside instance.
public class Overloads {
    public Overloads() { }
    public Overloads(int start) { this.start = start; }
    public Overloads(String text) { this.start = text.length(); }
    private int start;

    public String pick() { return "none"; }
    public String pick(int value) { return "int " + value; }
    public String pick(long value) { return "long " + value; }
    public String pick(double value) { return "double " + value; }
    public String pick(char value) { return "char " + value; }
    public String pick(boolean value) { return "boolean " + value; }
    public String pick(String value) { return "String " + value; }
    public String pick(Object value) { return "Object " + value.getClass().getName(); }
    public String pick(Runnable value) { return "Runnable"; }
    public String pick(int a, int b) { return "int,int " + (a + b + start); }

    public static String sum(int[] values) { int s = 0; for (int v : values) s += v; return "int[] " + s; }
    public static String sum(long[] values) { long s = 0; for (long v : values) s += v; return "long[] " + s; }

    public static String shape(Object value) { return "Object"; }
    public static String shape(Shape value) { return "Shape " + value.name(); }

    public static String count(Object[] values) { return "Object[] " + values.length; }
    public static String count(Runnable[] values) { return "Runnable[] " + values.length; }

    public static String which(int value) { return "static " + value; }
    public String which() { return "instance " + start; }
}
