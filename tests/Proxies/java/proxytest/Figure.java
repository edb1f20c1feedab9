package proxytest;

// An abstract superclass: no constructors generated.
public abstract class Figure implements Shape {
    protected Figure() { }
    public String kind() { return "figure"; }
}
