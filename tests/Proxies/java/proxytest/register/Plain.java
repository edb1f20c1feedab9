package proxytest.register;

// A package whose name is a C++ keyword.
public class Plain {
    public Plain() { }
    public static String where() { return "proxytest.register"; }
}
