package proxytest;

// Nested classes: a static member class, an inner class, a nested
// interface, and a class nested two deep.
public class Outer {
    public static class Inner {
        public Inner() { }
        public String name() { return "Outer.Inner"; }
        public static class Deeper {
            public Deeper() { }
            public String name() { return "Outer.Inner.Deeper"; }
        }
    }
    public class Member {
        public String name() { return "Outer.Member of " + label; }
    }
    public interface Visitor {
        String visit(Inner inner);
    }
    private final String label;
    public Outer(String label) { this.label = label; }
    public Member member() { return new Member(); }
    public Inner inner() { return new Inner(); }
    public String accept(Visitor visitor) { return visitor.visit(new Inner()); }
    private static class Hidden { }
    public static Object hidden() { return new Hidden(); }
}
