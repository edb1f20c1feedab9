package proxytest;

// Java names that are C++ keywords or macros, a member named like a member
// the generated class holds itself, and one named like its class.
public class Keywords {
    public static final int NULL = 0;
    public static final int EOF = -1;
    public int register = 3;
    public static String delete() { return "delete"; }
    public static String namespace(int template) { return "namespace " + template; }
    public String union() { return "union"; }
    public static String make() { return "make"; }
    public String descriptor() { return "descriptor"; }
    public String Keywords() { return "named like its class"; }
    public String get_register() { return "a method named like a getter"; }
}
